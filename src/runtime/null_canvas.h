/*
 * Each drawing call returns at once without effect, while measure still answers through
 * fixedTextSize, so logic that lays things out by text size gets usable numbers with no renderer.
 */
#pragma once

#include "runtime/canvas.h"
#include "runtime/text_metrics.h"

namespace runtime {

// Draws nothing; measures text with the fixed metrics.
class NullCanvas : public Canvas {
  public:
    explicit NullCanvas(const Assets* assets = nullptr) : assets_(assets) {}

    void clear(Color) override {}
    void picture(const PictureDraw&) override {}
    void text(double, double, std::string_view, const TextStyle&) override {}
    Vec2 measure(std::string_view text, const TextStyle& style) override {
        return fixedTextSize(text, style, assets_);
    }
    void line(double, double, double, double, double, Color) override {}
    void rect(double, double, double, double, Color, bool) override {}
    void roundRect(double, double, double, double, double, Color, bool) override {}
    void circle(double, double, double, Color, bool) override {}
    void ellipse(double, double, double, double, Color, bool) override {}
    void gradientCircle(double, double, double, Color, Color) override {}
    void gauge(double, double, double, double, double, const GaugeStyle&) override {}

  private:
    // Not owned, so it must outlive the canvas. Null is accepted: fixedTextSize then uses its
    // default font size.
    const Assets* assets_;
};

}  // namespace runtime
