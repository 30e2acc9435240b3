#pragma once

#include "runtime/canvas.h"

namespace platform {

class FontBook;

// Draws nothing but measures text with the real fonts, so a headless run lays text out
// exactly as the window would.
class MeasureCanvas : public runtime::Canvas {
  public:
    explicit MeasureCanvas(FontBook& fonts) : fonts_(fonts) {}

    void clear(runtime::Color) override {}
    void picture(const runtime::PictureDraw&) override {}
    void text(double, double, std::string_view, const runtime::TextStyle&) override {}
    runtime::Vec2 measure(std::string_view text, const runtime::TextStyle& style) override;
    void line(double, double, double, double, double, runtime::Color) override {}
    void rect(double, double, double, double, runtime::Color, bool) override {}
    void roundRect(double, double, double, double, double, runtime::Color, bool) override {}
    void circle(double, double, double, runtime::Color, bool) override {}
    void ellipse(double, double, double, double, runtime::Color, bool) override {}
    void gradientCircle(double, double, double, runtime::Color, runtime::Color) override {}
    void gauge(double, double, double, double, double, const runtime::GaugeStyle&) override {}

  private:
    FontBook& fonts_;
};

}  // namespace platform
