/*
 * Measuring goes to measureText with the borrowed font book, which must outlive the canvas.
 */
#include "platform/measure_canvas.h"

#include "platform/text_layout.h"

namespace platform {

runtime::Vec2 MeasureCanvas::measure(std::string_view text, const runtime::TextStyle& style) {
    return measureText(fonts_, text, style);
}

}  // namespace platform
