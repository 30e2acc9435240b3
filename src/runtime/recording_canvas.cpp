/*
 * Each drawing call becomes one Call in calls_, in drawing order, which find then filters by kind
 * and name. A Call keeps only the first point of a shape and one colour; sizes, end points and
 * outline flags are dropped.
 */
#include "runtime/recording_canvas.h"

namespace runtime {

std::vector<RecordingCanvas::Call> RecordingCanvas::find(std::string_view what,
                                                         std::string_view name) const {
    std::vector<Call> found;
    for (const Call& c : calls_) {
        // An empty name matches every call of that kind.
        if (c.what == what && (name.empty() || c.name == name)) found.push_back(c);
    }
    return found;
}

void RecordingCanvas::clear(Color c) {
    // Dropping the old calls first leaves the clear itself as the first entry of the new frame.
    calls_.clear();
    calls_.push_back({"clear", "", 0, 0, 0, c, ""});
}

void RecordingCanvas::picture(const PictureDraw& p) {
    // The name is copied, so the record does not depend on the caller's text.
    calls_.push_back({"picture", std::string(p.name), p.x, p.y, p.frame, p.tint, ""});
}

void RecordingCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
    calls_.push_back({"text", std::string(text), x, y, 0, style.color, style.font});
}

void RecordingCanvas::line(double x1, double y1, double, double, double, Color c) {
    calls_.push_back({"line", "", x1, y1, 0, c, ""});
}

void RecordingCanvas::rect(double x1, double y1, double, double, Color c, bool) {
    calls_.push_back({"rect", "", x1, y1, 0, c, ""});
}

void RecordingCanvas::roundRect(double x1, double y1, double, double, double, Color c, bool) {
    calls_.push_back({"roundRect", "", x1, y1, 0, c, ""});
}

void RecordingCanvas::circle(double x, double y, double, Color c, bool) {
    calls_.push_back({"circle", "", x, y, 0, c, ""});
}

void RecordingCanvas::ellipse(double x1, double y1, double, double, Color c, bool) {
    calls_.push_back({"ellipse", "", x1, y1, 0, c, ""});
}

void RecordingCanvas::gradientCircle(double x, double y, double, Color inner, Color) {
    // Only the inner colour is kept.
    calls_.push_back({"gradientCircle", "", x, y, 0, inner, ""});
}

void RecordingCanvas::gauge(double x1, double y1, double, double, double percent,
                            const GaugeStyle&) {
    // The percentage is stored in the `frame` field, and the colour stays at its default.
    calls_.push_back({"gauge", "", x1, y1, percent, {}, ""});
}

}  // namespace runtime
