#include "platform/picture_copy.h"

namespace platform {

bool PictureCopy::operator==(const PictureCopy& o) const {
    return texture == o.texture && name == o.name && frame == o.frame && dst.x == o.dst.x &&
           dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && center.x == o.center.x &&
           center.y == o.center.y && angle == o.angle && flip == o.flip && mod.r == o.mod.r &&
           mod.g == o.mod.g && mod.b == o.mod.b && mod.a == o.mod.a && blend == o.blend;
}

void issue(SDL_Renderer* renderer, const PictureCopy& c) {
    SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture, c.mod.a);
    SDL_SetTextureBlendMode(c.texture, c.blend);
    SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, c.angle, &c.center, c.flip);
}

}  // namespace platform
