/*
 * Text is measured by arithmetic alone: code points times a fixed glyph width, lines times a fixed
 * height, with the widest line giving the width.
 */
#include "runtime/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {
// Counts code points, not bytes, so accented subtitles measure like their look.
std::size_t glyphs(std::string_view line) {
    // UTF-8 continuation bytes have the top bits 10; every other byte starts a code point.
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

Vec2 fixedTextSize(std::string_view text, const TextStyle& style, const Assets* assets) {
    double size = 18;
    if (assets != nullptr) {
        if (const FontInfo* f = assets->font(style.font)) size = f->size;
    }
    const double glyphWidth = 0.6 * size * style.scale;
    const double lineHeight = 1.2 * size * style.scale;
    double widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // With `<=`, empty text still counts as one line, and so does the end after a last newline.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        double width = static_cast<double>(glyphs(text.substr(start, end - start))) * glyphWidth;
        // Wrapping ignores word breaks. At size 18 and scale 1, 20 characters take 216; a wrap
        // width of 100 gives 3 lines, 100 wide.
        if (style.wrapWidth > 0 && width > style.wrapWidth) {
            lines += static_cast<int>(std::ceil(width / style.wrapWidth));
            width = style.wrapWidth;
        } else {
            ++lines;
        }
        widest = std::max(widest, width);
        start = end + 1;
    }
    return {widest, lines * lineHeight};
}

}  // namespace runtime
