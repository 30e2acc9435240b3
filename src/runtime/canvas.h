#pragma once

#include <string>
#include <string_view>

#include "runtime/color.h"
#include "runtime/geometry.h"

namespace runtime {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font;  // a name of the font book
    Color color = kWhite;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    double scale = 1;
    double wrapWidth = 0;  // 0: no wrapping
};

struct PictureDraw {
    std::string_view name;  // lives while the call lasts
    double frame = 0;
    double x = 0;
    double y = 0;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;  // degrees counter-clockwise
    Color tint = kWhite;
    double alpha = 1;
};

struct GaugeStyle {
    Color back{40, 40, 40, 255};
    Color low{255, 0, 0, 255};  // colour at 0 %
    Color high = kGreen;        // colour at 100 %
    bool showBack = true;
    bool showBorder = true;
};

// How big text comes out in a font: the game's logic asks it too (a text menu's touch
// areas), so it needs no canvas.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual Vec2 measure(std::string_view text, const TextStyle& style) = 0;
};

// Everything the game draws goes through this interface, so the game logic runs the same
// with a window, off-screen, or with nothing drawn at all.
class Canvas : public TextMeasure {
  public:
    // Fills the whole screen; the world does it before drawing a frame.
    virtual void clear(Color c) = 0;
    virtual void picture(const PictureDraw& p) = 0;
    virtual void text(double x, double y, std::string_view text, const TextStyle& style) = 0;
    Vec2 measure(std::string_view text, const TextStyle& style) override = 0;
    virtual void line(double x1, double y1, double x2, double y2, double width, Color c) = 0;
    virtual void rect(double x1, double y1, double x2, double y2, Color c, bool outline) = 0;
    virtual void roundRect(double x1, double y1, double x2, double y2, double radius, Color c,
                           bool outline) = 0;
    virtual void circle(double x, double y, double r, Color c, bool outline) = 0;
    virtual void ellipse(double x1, double y1, double x2, double y2, Color c, bool outline) = 0;
    virtual void gradientCircle(double x, double y, double r, Color inner, Color outer) = 0;
    // A bar gauge filled to `percent` (0 to 100) from the left.
    virtual void gauge(double x1, double y1, double x2, double y2, double percent,
                       const GaugeStyle& style) = 0;
};

}  // namespace runtime
