/*
 * Draws text into an image's pixels instead of onto the screen. The text is laid out without
 * wrapping, each line is rendered in white to a surface of its own, and bake blends the wanted
 * colour into the image by the alpha that Coverage reads from that surface.
 */
#include "platform/ttf_text_painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/font_book.h"
#include "platform/text_layout.h"
#include "runtime/image.h"

namespace platform {
namespace {

// Coverage of a white rendered line, sampled between pixels so scaled text stays smooth.
class Coverage {
  public:
    // Borrows the surface: the caller keeps it locked while it is read and frees it afterwards.
    explicit Coverage(SDL_Surface* s) : s_(s) {}
    int width() const { return s_->w; }
    int height() const { return s_->h; }

    // Whole coordinates are pixel centres, and the four nearest pixels are mixed by distance: x =
    // 2.25 takes 0.75 of column 2 and 0.25 of column 3. The result runs from 0 to 1.
    double at(double x, double y) const {
        // A plain cast would round -0.5 to 0 and make the weight negative; floor gives -1 and a
        // weight of 0.5.
        double fx = std::floor(x);
        double fy = std::floor(y);
        int x0 = static_cast<int>(fx);
        int y0 = static_cast<int>(fy);
        double tx = x - fx;
        double ty = y - fy;
        double top = alpha(x0, y0) * (1 - tx) + alpha(x0 + 1, y0) * tx;
        double bottom = alpha(x0, y0 + 1) * (1 - tx) + alpha(x0 + 1, y0 + 1) * tx;
        return (top * (1 - ty) + bottom * ty) / 255.0;
    }

  private:
    double alpha(int x, int y) const {
        // Outside counts as clear, so the line's edges fade out.
        if (x < 0 || y < 0 || x >= s_->w || y >= s_->h) return 0;
        const auto* row = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        return static_cast<double>((pixel & s_->format->Amask) >> s_->format->Ashift);
    }
    SDL_Surface* s_;
};

void bake(runtime::Image& into, SDL_Surface* line, double left, double top, double scale,
          runtime::Color color) {
    Coverage coverage(line);
    // Rounded outwards to take in partly covered pixels: left 10.3 with width 20 at scale 1.5 ends
    // at 40.3, so columns 10 to 40 are visited.
    int x0 = static_cast<int>(std::floor(left));
    int y0 = static_cast<int>(std::floor(top));
    int x1 = static_cast<int>(std::ceil(left + coverage.width() * scale));
    int y1 = static_cast<int>(std::ceil(top + coverage.height() * scale));
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, into.width());
    y1 = std::min(y1, into.height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Maps the middle of an image pixel back into the line. With left 10 and scale 2,
            // column 10 gives 0.5 / 2 - 0.5 = -0.25, three quarters of the line's first column.
            double c = coverage.at((x + 0.5 - left) / scale - 0.5, (y + 0.5 - top) / scale - 0.5);
            if (c > 0) into.blend(x, y, color, c);
        }
    }
}

}  // namespace

void TtfTextPainter::text(runtime::Image& into, double x, double y, std::string_view text,
                          std::string_view font, runtime::Color color, double scale,
                          bool centered) {
    FontBook::Face* face = fonts_.face(font);
    // Written this way round to turn away NaN as well as zero and below, since bake divides by the
    // scale.
    if (!face || !(scale > 0)) return;
    TextBlock block = layoutText(fonts_, face, text, 0);
    TTF_Font* ttf = fonts_.sized(*face);
    if (!ttf) return;
    runtime::TextStyle style;
    style.scale = scale;
    if (centered) {
        style.align = runtime::Align::Center;
        style.valign = runtime::VAlign::Middle;
    }
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        // The index still advances, so an empty line leaves its gap.
        if (block.lines[i].text.empty()) continue;
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(ttf, block.lines[i].text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) continue;
        runtime::Vec2 at = lineOrigin(block, i, x, y, style);
        if (SDL_LockSurface(rendered) == 0) {
            bake(into, rendered, at.x, at.y, scale, color);
            SDL_UnlockSurface(rendered);
        }
        SDL_FreeSurface(rendered);
    }
}

}  // namespace platform
