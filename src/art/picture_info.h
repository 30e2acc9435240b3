#pragma once

#include "runtime/assets.h"
#include "runtime/geometry.h"
#include "runtime/screen_size.h"

namespace art {

// A picture whose origin is its centre.
constexpr runtime::PictureInfo centred(int w, int h, int frames = 1, runtime::Rect box = {}) {
    return {.width = w, .height = h, .origin = {w / 2.0, h / 2.0}, .frames = frames, .box = box};
}
constexpr runtime::PictureInfo centred(int w, int h, runtime::Rect box) {
    return centred(w, h, 1, box);
}

// The screen in whole pixels, and a still picture that covers it from its top left.
constexpr int kScreenW = static_cast<int>(runtime::kScreenWidth);
constexpr int kScreenH = static_cast<int>(runtime::kScreenHeight);
constexpr runtime::PictureInfo kWholeScreen{
    .width = kScreenW, .height = kScreenH, .origin = {0, 0}, .frames = 1, .box = {}};

}  // namespace art
