#pragma once

#include <string_view>

#include "runtime/assets.h"
#include "runtime/canvas.h"

namespace runtime {

// Text size without a font renderer: each character is 0.6 of the font's pixel size wide,
// each line 1.2 tall. Headless tests rely on these numbers being fixed.
Vec2 fixedTextSize(std::string_view text, const TextStyle& style, const Assets* assets);

}  // namespace runtime
