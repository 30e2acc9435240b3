#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/backdrop.h"
#include "platform/mesh.h"
#include "platform/painted_cache.h"
#include "platform/picture_textures.h"
#include "platform/scaled_copies.h"
#include "platform/shape_cache.h"
#include "platform/text_textures.h"
#include "platform/ttf_text_painter.h"
#include "platform/turned_pictures.h"
#include "runtime/assets.h"
#include "runtime/canvas.h"

namespace platform {

class FontBook;

// The canvas on an SDL renderer, in logical screen pixels. A picture's frames are painted
// into textures when first drawn, or ahead of that by `warmUp`. An unknown picture or font
// draws nothing.
class SdlCanvas : public runtime::Canvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, const runtime::Assets& assets, FontBook& fonts);

    // Paints pictures not drawn yet for about `budget`; false once all are painted.
    bool warmUp(std::chrono::microseconds budget) { return pictures_.warmUp(budget); }
    // Big pictures painted once are kept in `cache` for later runs.
    void keepPaintedIn(const PaintedCache* cache) { pictures_.keepIn(cache); }
    // A frame painted elsewhere, ahead of the first screen.
    void adoptPainted(std::string_view name, int frame, const PaintedCache::Frame& painted) {
        pictures_.adopt(name, frame, painted.pixels.data(), painted.box.w, painted.box,
                        painted.opaque);
    }

    void clear(runtime::Color c) override;
    void picture(const runtime::PictureDraw& p) override;
    void text(double x, double y, std::string_view text, const runtime::TextStyle& style) override;
    runtime::Vec2 measure(std::string_view text, const runtime::TextStyle& style) override;
    void line(double x1, double y1, double x2, double y2, double width, runtime::Color c) override;
    void rect(double x1, double y1, double x2, double y2, runtime::Color c, bool outline) override;
    void roundRect(double x1, double y1, double x2, double y2, double radius, runtime::Color c,
                   bool outline) override;
    void circle(double x, double y, double r, runtime::Color c, bool outline) override;
    void ellipse(double x1, double y1, double x2, double y2, runtime::Color c,
                 bool outline) override;
    void gradientCircle(double x, double y, double r, runtime::Color inner,
                        runtime::Color outer) override;
    void gauge(double x1, double y1, double x2, double y2, double percent,
               const runtime::GaugeStyle& style) override;

    // Hands what is still gathered to the renderer and closes the frame; before presenting
    // or reading pixels.
    void flush();

    SDL_Renderer* renderer() const { return renderer_; }
    // The screen lost what was drawn on it (the window's surface was made anew): the next
    // frame draws it whole.
    void forgetScreen() { backdrop_.forget(); }

  private:
    // Hands the shapes and pictures still gathered to the renderer.
    void send();
    // Fills the screen with the colour of a clear not carried out yet.
    void settle();
    void fillRect(double x1, double y1, double x2, double y2, runtime::Color c);
    void frameRect(double x1, double y1, double x2, double y2, runtime::Color c);
    void shape(std::span<const runtime::Vec2> outline, runtime::Color c, bool outlined);

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    TtfTextPainter painter_;
    PictureTextures pictures_;
    TextTextures texts_;
    // Shapes in a row go to SDL as one batch; any other drawing sends them first.
    Mesh mesh_;
    // Pictures over one that covers the screen are held back until something else comes.
    Backdrop backdrop_;
    // Null where the renderer draws triangles well itself.
    std::unique_ptr<ShapeCache> shapes_;
    std::unique_ptr<TurnedPictures> turned_;
    std::unique_ptr<ScaledCopies> scaled_;
    std::optional<runtime::Color> pendingClear_;
};

}  // namespace platform
