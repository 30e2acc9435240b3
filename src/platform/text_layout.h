#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/font_book.h"
#include "runtime/canvas.h"
#include "runtime/geometry.h"

namespace platform {

struct TextLine {
    std::string text;
    int width = 0;
};

// Text broken into lines, in the font's own pixels (before any scale).
struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
};

// Breaks at line feeds, and between words where a line would pass `wrapWidth` (0: never).
// A word longer than the wrap width keeps a line of its own. Without a font, widths and
// heights are estimated, so an unknown font still lays out.
TextBlock layoutText(FontBook& fonts, FontBook::Face* face, std::string_view text,
                     double wrapWidth);

// The size drawn text takes on screen. The wrap width is in the font's pixels, before scale.
runtime::Vec2 measureText(FontBook& fonts, std::string_view text, const runtime::TextStyle& style);

// Where the top left corner of a line lands for the given alignment.
runtime::Vec2 lineOrigin(const TextBlock& block, std::size_t line, double x, double y,
                         const runtime::TextStyle& style);

}  // namespace platform
