/*
 * Turns the game's drawing calls into SDL calls, putting off what may prove needless or cheaper
 * together. A clear waits as a colour, opening pictures gather in the backdrop, and lines and
 * shapes gather in one mesh; `send` puts these out before anything is drawn directly, so that the
 * screen keeps the order of the calls. Direct drawing also tells the backdrop which area it
 * touches. `clear` opens a frame, and `flush` sends what still waits and finishes the backdrop.
 */
#include "platform/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/font_book.h"
#include "platform/outlines.h"
#include "platform/text_layout.h"
#include "runtime/world.h"

namespace platform {
namespace {

constexpr double kOutlineWidth = 1;

SDL_Color sdl(runtime::Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The negated test also sends NaN to 0. Above 1 the result stays 255, and 0.5 gives 127.5, rounded
// to 128.
Uint8 unitToByte(double v) {
    if (!(v > 0)) return 0;
    return static_cast<Uint8>(std::lround(std::min(v, 1.0) * 255));
}

runtime::Color mix(runtime::Color a, runtime::Color b, double t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Whether a copy to `r` leaves no pixel of the logical screen as it was; the software
// renderer cuts a copy's place and size down to whole pixels.
bool covers(const SDL_FRect& r) {
    const auto left = static_cast<int>(r.x);
    const auto top = static_cast<int>(r.y);
    return left <= 0 && top <= 0 && left + static_cast<int>(r.w) >= runtime::kScreenWidth &&
           top + static_cast<int>(r.h) >= runtime::kScreenHeight;
}

SDL_FRect meshBounds(std::span<const SDL_Vertex> vertices) {
    if (vertices.empty()) return {0, 0, 0, 0};
    float left = vertices.front().position.x;
    float right = left;
    float top = vertices.front().position.y;
    float bottom = top;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

// The callbacks given to the backdrop capture `this`, so the canvas must stay at one address for
// as long as the backdrop may call them. `pictures_` keeps a reference to `painter_`, which
// therefore has to outlive it.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const runtime::Assets& assets, FontBook& fonts)
    : renderer_(renderer),
      fonts_(fonts),
      painter_(fonts),
      pictures_(renderer, assets, painter_),
      texts_(renderer),
      backdrop_(renderer) {
    backdrop_.fetchWith([this](const PictureCopy& c) -> SDL_Texture* {
        PictureTextures::Entry* entry = pictures_.find(c.name);
        return entry ? pictures_.frame(*entry, c.frame).texture : nullptr;
    });
    backdrop_.putBackWith([this](const PictureCopy& c) { return pictures_.lend(c.name, c.frame); });
    backdrop_.drawLentWith([this](const PictureCopy& c) { return pictures_.drawLent(c); });
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // These three caches exist for the software renderer alone. With another renderer, or when the
    // query fails, the pointers stay null, which is why each use tests them first.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        shapes_ = std::make_unique<ShapeCache>(renderer_);
        turned_ = std::make_unique<TurnedPictures>(renderer_);
        scaled_ = std::make_unique<ScaledCopies>(renderer_);
    }
}

// Because `send` settles a waiting clear, a frame in which nothing was drawn still gets its
// colour.
void SdlCanvas::flush() {
    send();
    backdrop_.finish();
}

// Clear, gathered pictures, mesh: this is the order they came in, since `picture` gathers only
// while the mesh is empty. Whoever draws straight onto the renderer must call this first, or
// earlier shapes would land on top of later drawing.
void SdlCanvas::send() {
    settle();
    if (backdrop_.gathering()) {
        backdrop_.draw();
        if (const std::vector<PictureCopy>* kept = backdrop_.takeNewlyKept()) {
            for (const PictureCopy& c : *kept) pictures_.lend(c.name, c.frame);
        }
    }
    if (mesh_.empty()) return;
    // The mesh goes through the shape cache or straight to the renderer. The cache reports the
    // parts it drew; the plain way can only give the box around all vertices, which for one
    // diagonal line is far more than the line. The mesh is emptied last, as its vertices are read
    // until then.
    backdrop_.comingOver(meshBounds(mesh_.vertices()));
    if (shapes_ &&
        shapes_->draw(mesh_.vertices(), mesh_.indices(), static_cast<int>(runtime::kScreenWidth),
                      static_cast<int>(runtime::kScreenHeight))) {
        for (const SDL_Rect& part : shapes_->drawnParts()) backdrop_.drawnOver(part);
    } else {
        mesh_.draw(renderer_);
        backdrop_.drawnOver(meshBounds(mesh_.vertices()));
    }
    mesh_.clear();
}

// Shapes still waiting are thrown away undrawn, as the new colour would cover them. The caches
// start a new frame here, so copies drawn before may now make room. A second clear before any
// drawing merely replaces the waiting colour.
void SdlCanvas::clear(runtime::Color c) {
    texts_.nextFrame();
    if (turned_) turned_->nextFrame();
    if (scaled_) scaled_->nextFrame();
    mesh_.clear();
    backdrop_.drop();
    // Filled when the first drawing comes, unless that covers the whole screen anyway: a
    // full-screen fill costs as much as a full-screen picture.
    pendingClear_ = c;
}

void SdlCanvas::settle() {
    if (!pendingClear_) return;
    const runtime::Color c = *pendingClear_;
    pendingClear_.reset();
    backdrop_.forget();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != static_cast<int>(runtime::kScreenWidth) ||
        h != static_cast<int>(runtime::kScreenHeight)) {
        // The letterbox bars stay black; the screen itself takes the colour.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    const SDL_FRect screen{0, 0, static_cast<float>(runtime::kScreenWidth),
                           static_cast<float>(runtime::kScreenHeight)};
    // Without blending, the colour's alpha is written as it is instead of mixing with the last
    // frame. Blending must be switched back on: `fillRect` counts on it for see-through colours.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Works out where the painted part of the frame lands, then takes the first way that fits:
// gathering it into the backdrop, leaving it out when the backdrop holds it, a kept turned or
// stretched copy, or a plain copy. A picture that turns out undrawable still sends what was
// waiting.
void SdlCanvas::picture(const runtime::PictureDraw& p) {
    PictureTextures::Entry* entry = pictures_.find(p.name);
    if (!entry) {
        send();
        return;
    }
    double sx = std::abs(p.xscale);
    double sy = std::abs(p.yscale);
    if (!(sx > 0) || !(sy > 0) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
        send();
        return;
    }
    // Full turns count as none: 720 gives 0. Mirroring at scale 1 is still `plain`, so such a
    // picture may come as a painted part only, and the box has to be mirrored below.
    const bool turned = std::fmod(p.angle, 360.0) != 0;
    const bool plain = sx == 1 && sy == 1 && !turned;
    // Only a frame that has no texture yet is announced, and before `frame` below would make one.
    if (pendingClear_ && mesh_.empty() && !pictures_.holds(*entry, p.frame, !plain)) {
        backdrop_.comingFirst(entry->name, wrapFrame(p.frame, entry->info.frames));
    }
    // A big frame the kept backdrop holds comes without its texture, brought back only if
    // it is drawn otherwise.
    const std::optional<PictureTextures::Painted> lent = pictures_.lent(*entry, p.frame, !plain);
    const PictureTextures::Painted painted =
        lent ? *lent : pictures_.frame(*entry, p.frame, !plain);
    SDL_Texture* texture = painted.texture;
    if (!texture && !lent) {
        send();
        return;
    }
    const runtime::PictureInfo& info = entry->info;
    // A mirrored picture flips inside its box, so the origin moves to the far side, and so
    // does the painted part.
    const SDL_Rect& box = painted.box;
    // For a picture 100 wide with origin x 30 and its painted part at 10, 50 wide, drawn at x 200
    // with xscale -1: `ox` is 70, `bx` 40, `left` 130, so the part lands at 170. `center` is then
    // 30 from that corner, which is x 200 again, the point the picture turns about. The centre may
    // lie outside the part.
    double ox = p.xscale < 0 ? info.width - info.origin.x : info.origin.x;
    double oy = p.yscale < 0 ? info.height - info.origin.y : info.origin.y;
    double bx = p.xscale < 0 ? info.width - box.x - box.w : box.x;
    double by = p.yscale < 0 ? info.height - box.y - box.h : box.y;
    double left = p.x - ox * sx;
    double top = p.y - oy * sy;
    // At `left` -0.5 with the part at 3, the whole frame would go to 0 and the part to 3; adding
    // first would give 2.5, cut to 2, one pixel off.
    if (plain) {
        // SDL truncates the corner: the painted part lands where it lay in the whole frame.
        left = std::trunc(left);
        top = std::trunc(top);
    }
    SDL_FRect dst{static_cast<float>(left + bx * sx), static_cast<float>(top + by * sy),
                  static_cast<float>(box.w * sx), static_cast<float>(box.h * sy)};
    SDL_FPoint center{static_cast<float>((ox - bx) * sx), static_cast<float>((oy - by) * sy)};
    int flip = SDL_FLIP_NONE;
    if (p.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (p.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    const Uint8 alpha = unitToByte(p.alpha * p.tint.a / 255.0);
    // Blending an opaque picture at full strength gives its own pixels, only slower; a
    // turned one has see-through corners.
    const bool copy = painted.opaque && alpha == 255 && !turned;
    // SDL turns clockwise; our angles turn counter-clockwise.
    PictureCopy c{texture,
                  entry->name,
                  wrapFrame(p.frame, info.frames),
                  dst,
                  center,
                  -p.angle,
                  static_cast<SDL_RendererFlip>(flip),
                  {p.tint.r, p.tint.g, p.tint.b, alpha},
                  copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND};
    // An opaque copy over the whole screen takes the place of the waiting clear, which is then
    // dropped without being filled, and gathering starts with it.
    const bool starts = copy && pendingClear_ && covers(dst);
    // A lent frame may go without its texture only if it is about to be gathered and is the copy
    // the backdrop's kept picture has next. On any other path the texture is made again here,
    // since the drawing below needs it.
    if (lent && !(mesh_.empty() && (backdrop_.gathering() || starts) && backdrop_.keptNext(c))) {
        c.texture = pictures_.frame(*entry, p.frame, !plain).texture;
        if (!c.texture) {
            send();
            return;
        }
    }
    // With shapes waiting in the mesh the picture must not be gathered: the backdrop is drawn
    // before the mesh, so it would end up beneath shapes that came earlier.
    if (mesh_.empty()) {
        if (backdrop_.gathering()) {
            backdrop_.gather(std::move(c));
            return;
        }
        if (starts) {
            pendingClear_.reset();
            backdrop_.gather(std::move(c));
            return;
        }
    }
    send();
    if (backdrop_.holds(c)) return;
    backdrop_.comingOver(bounds(c));
    // The cached ways return false when they leave the drawing to the caller, and `issue` then
    // does it. `issued` becomes true only for a direct copy that is neither turned nor flipped,
    // and the backdrop is told which kind it was.
    const bool reoriented = c.angle != 0 || c.flip != SDL_FLIP_NONE;
    bool issued = false;
    if (reoriented) {
        if (!turned_ || !turned_->draw(c)) issue(renderer_, c);
    } else if (plain || !scaled_ ||
               !scaled_->draw(c.texture, c.name, c.frame, c.dst, c.mod, c.blend)) {
        issue(renderer_, c);
        issued = true;
    }
    if (!backdrop_.drawnLoose(c, issued)) backdrop_.drawnOver(bounds(c));
}

// Text that cannot show returns before `send`, so the waiting mesh can go on growing. Each line
// has its own cached texture; one without a texture is skipped, and the others keep their places
// because these go by the line's index.
void SdlCanvas::text(double x, double y, std::string_view text, const runtime::TextStyle& style) {
    FontBook::Face* face = fonts_.face(style.font);
    if (!face || text.empty() || !(style.scale > 0) || style.color.a == 0) return;
    send();
    TextBlock block = layoutText(fonts_, face, text, style.wrapWidth);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        SDL_Texture* texture =
            texts_.get(fonts_, *face, style.font, block.lines[i].text, sdl(style.color));
        if (!texture) continue;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        runtime::Vec2 at = lineOrigin(block, i, x, y, style);
        SDL_FRect dst{static_cast<float>(at.x), static_cast<float>(at.y),
                      static_cast<float>(w * style.scale), static_cast<float>(h * style.scale)};
        backdrop_.comingOver(dst);
        backdrop_.drawnOver(dst);
        // The texture holds the line in its colour; only its strength is left to set.
        const SDL_Color strength{255, 255, 255, style.color.a};
        // The key includes the colour, since the line's texture is already painted in it. When no
        // stretched copy can serve, drawing falls through to the plain copy below.
        if (style.scale != 1 && scaled_) {
            const std::string what = textKey(style.font, sdl(style.color), block.lines[i].text);
            if (scaled_->draw(texture, what, 0, dst, strength, SDL_BLENDMODE_BLEND)) continue;
        }
        SDL_SetTextureAlphaMod(texture, strength.a);
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    }
}

runtime::Vec2 SdlCanvas::measure(std::string_view text, const runtime::TextStyle& style) {
    return measureText(fonts_, text, style);
}

// A line thinner than one pixel is drawn one pixel wide and fainter instead: width 0.4 with alpha
// 200 gives alpha 80, and width 0 or less gives alpha 0. It only joins the mesh and reaches the
// renderer at the next `send`.
void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, runtime::Color c) {
    double w = std::max(width, 1.0);
    SDL_Color color = sdl(c);
    if (width < 1) color.a = static_cast<Uint8>(std::lround(c.a * std::max(width, 0.0)));
    mesh_.fill(segmentOutline({x1, y1}, {x2, y2}, w), color);
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, runtime::Color c, bool outline) {
    if (outline) {
        frameRect(x1, y1, x2, y2, c);
    } else {
        fillRect(x1, y1, x2, y2, c);
    }
}

void SdlCanvas::roundRect(double x1, double y1, double x2, double y2, double radius,
                          runtime::Color c, bool outline) {
    shape(roundRectOutline(x1, y1, x2, y2, radius), c, outline);
}

void SdlCanvas::circle(double x, double y, double r, runtime::Color c, bool outline) {
    shape(ellipseOutline(x, y, r, r), c, outline);
}

// Corners (10, 20) and (50, 40) give the centre (30, 30) and radii 20 and 10.
void SdlCanvas::ellipse(double x1, double y1, double x2, double y2, runtime::Color c,
                        bool outline) {
    shape(ellipseOutline((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2), c, outline);
}

void SdlCanvas::gradientCircle(double x, double y, double r, runtime::Color inner,
                               runtime::Color outer) {
    mesh_.gradient({x, y}, ellipseOutline(x, y, r, r), sdl(inner), sdl(outer));
}

// A percentage that is not finite counts as 0. The ends are swapped if needed so that the bar
// grows from the left: 25 percent between x 0 and 200 fills up to 50, in a colour a quarter of the
// way from `low` to `high`. Back, bar and border are painted in that order, each over the last.
void SdlCanvas::gauge(double x1, double y1, double x2, double y2, double percent,
                      const runtime::GaugeStyle& style) {
    double t = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100 : 0;
    if (x1 > x2) std::swap(x1, x2);
    if (style.showBack) fillRect(x1, y1, x2, y2, style.back);
    if (t > 0) fillRect(x1, y1, x1 + (x2 - x1) * t, y2, mix(style.low, style.high, t));
    if (style.showBorder) frameRect(x1, y1, x2, y2, runtime::kBlack);
}

// Drawn directly, not through the mesh, so whatever waits is sent first. The corners may come in
// any order.
void SdlCanvas::fillRect(double x1, double y1, double x2, double y2, runtime::Color c) {
    send();
    SDL_FRect r{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    backdrop_.comingOver(r);
    backdrop_.drawnOver(r);
    if (c.a == 255) {
        // Blending a solid colour gives the colour itself; the software renderer blends a
        // fill pixel by pixel, and fills without blending as fast as memory goes.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlCanvas::frameRect(double x1, double y1, double x2, double y2, runtime::Color c) {
    double left = std::min(x1, x2);
    double right = std::max(x1, x2);
    double top = std::min(y1, y2);
    double bottom = std::max(y1, y2);
    // The border is never thicker than half the shorter side, so opposite strips meet at most and
    // do not overlap: a height of 1.5 gives 0.75. A rectangle without width or height draws
    // nothing.
    double t = std::min({kOutlineWidth, (right - left) / 2, (bottom - top) / 2});
    if (t <= 0) return;
    fillRect(left, top, right, top + t, c);
    fillRect(left, bottom - t, right, bottom, c);
    // The side strips run only between the top and bottom ones. Otherwise a see-through colour
    // would be blended twice at the corners.
    fillRect(left, top + t, left + t, bottom - t, c);
    fillRect(right - t, top + t, right, bottom - t, c);
}

// Nothing is sent here, so a run of shapes and lines with no direct drawing between them goes out
// as one mesh.
void SdlCanvas::shape(std::span<const runtime::Vec2> outline, runtime::Color c, bool outlined) {
    if (outlined) {
        mesh_.stroke(outline, kOutlineWidth, sdl(c));
    } else {
        mesh_.fill(outline, sdl(c));
    }
}

}  // namespace platform
