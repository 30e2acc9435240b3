/*
 * An object's picture name is resolved to its info through the world's assets, and frame count,
 * collision box and drawing build on that. Without a known picture there is one frame and no box.
 */
#include "runtime/object.h"

#include "runtime/assets.h"
#include "runtime/same_text.h"
#include "runtime/world.h"

namespace runtime {

const PictureInfo* Object::lookUpPicture() const {
    if (world_ == nullptr) return nullptr;
    const Assets& assets = world_->assets();
    // The cached info holds only for the same assets object and the same name, so changing
    // `picture` needs no extra call.
    if (resolved_ != nullptr && resolvedFrom_ == &assets && sameText(picture, resolvedName_)) {
        return resolved_;
    }
    // A name not known yet is looked up again next time: its picture may come later.
    const Picture* p = assets.picture(picture);
    resolvedFrom_ = &assets;
    resolved_ = p != nullptr ? &p->info : nullptr;
    resolvedName_ = picture;
    return resolved_;
}

int Object::frameCount() const {
    const PictureInfo* info = pictureInfo();
    return info != nullptr ? info->frames : 1;
}

bool Object::hasBox() const {
    return pictureInfo() != nullptr;
}

Box Object::boxAt(double atX, double atY) const {
    const PictureInfo* info = pictureInfo();
    if (info == nullptr) return Box{{atX, atY}, {0, 0}, 0};
    Rect r = info->box;
    // An all-zero box means the whole picture: width 32 and height 16 give the rectangle 0, 0, 32,
    // 16.
    if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) {
        r = Rect{0, 0, static_cast<double>(info->width), static_cast<double>(info->height)};
    }
    return placeBox(r, info->origin, atX, atY, xscale, yscale, angle);
}

void Object::drawSelf(Canvas& canvas) const {
    if (picture.empty()) return;
    canvas.picture(PictureDraw{picture, frame, x, y, xscale, yscale, angle, tint, alpha});
}

}  // namespace runtime
