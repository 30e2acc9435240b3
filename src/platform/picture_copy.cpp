/*
 * Compares, draws and measures one placed picture copy. Equality covers all that `issue` hands to
 * SDL, and `bounds` gives a box that holds the copy at any angle.
 */
#include "platform/picture_copy.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool PictureCopy::operator==(const PictureCopy& o) const {
    return texture == o.texture && name == o.name && frame == o.frame && dst.x == o.dst.x &&
           dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && center.x == o.center.x &&
           center.y == o.center.y && angle == o.angle && flip == o.flip && mod.r == o.mod.r &&
           mod.g == o.mod.g && mod.b == o.mod.b && mod.a == o.mod.a && blend == o.blend;
}

// Tint, alpha and blend mode stay on an SDL texture after a draw, so they are set anew for each
// copy; otherwise one copy would inherit the last one's look.
void issue(SDL_Renderer* renderer, const PictureCopy& c) {
    SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture, c.mod.a);
    SDL_SetTextureBlendMode(c.texture, c.blend);
    SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, c.angle, &c.center, c.flip);
}

SDL_FRect bounds(const PictureCopy& c) {
    if (c.angle == 0) return c.dst;
    // Turned, the picture stays within the circle round its turning centre through its
    // farthest corner.
    const float cx = c.dst.x + c.center.x;
    const float cy = c.dst.y + c.center.y;
    // For a 30 by 40 picture at (10, 20) turning about its own top left corner, the farthest
    // corner is 30 across and 40 down: r is 50, and the box is {-40, -30, 100, 100}.
    const float dx = std::max(std::abs(c.center.x), std::abs(c.dst.w - c.center.x));
    const float dy = std::max(std::abs(c.center.y), std::abs(c.dst.h - c.center.y));
    const float r = std::sqrt(dx * dx + dy * dy);
    return {cx - r, cy - r, 2 * r, 2 * r};
}

}  // namespace platform
