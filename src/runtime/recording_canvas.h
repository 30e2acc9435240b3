#pragma once

#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/text_metrics.h"

namespace runtime {

// Remembers every call of a frame, for tests. Text measures with the fixed metrics.
class RecordingCanvas : public Canvas {
  public:
    struct Call {
        std::string what;  // "picture", "text", "line", "rect", ...
        std::string name;  // picture name, or the text drawn
        double x = 0;
        double y = 0;
        double frame = 0;
        Color color;
        std::string font;
    };

    explicit RecordingCanvas(const Assets* assets = nullptr) : assets_(assets) {}

    const std::vector<Call>& calls() const { return calls_; }
    // Calls since the last clear(), that is of the last frame drawn.
    std::vector<Call> find(std::string_view what, std::string_view name = {}) const;
    bool drew(std::string_view what, std::string_view name) const {
        return !find(what, name).empty();
    }

    void clear(Color c) override;
    void picture(const PictureDraw& p) override;
    void text(double x, double y, std::string_view text, const TextStyle& style) override;
    Vec2 measure(std::string_view text, const TextStyle& style) override {
        return fixedTextSize(text, style, assets_);
    }
    void line(double x1, double y1, double x2, double y2, double width, Color c) override;
    void rect(double x1, double y1, double x2, double y2, Color c, bool outline) override;
    void roundRect(double x1, double y1, double x2, double y2, double radius, Color c,
                   bool outline) override;
    void circle(double x, double y, double r, Color c, bool outline) override;
    void ellipse(double x1, double y1, double x2, double y2, Color c, bool outline) override;
    void gradientCircle(double x, double y, double r, Color inner, Color outer) override;
    void gauge(double x1, double y1, double x2, double y2, double percent,
               const GaugeStyle& style) override;

  private:
    const Assets* assets_;
    std::vector<Call> calls_;
};

}  // namespace runtime
