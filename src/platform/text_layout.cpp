/*
 * Turns a string into placed lines. layoutText cuts it at line feeds and gives each paragraph to
 * wrapParagraph, which hands finished lines to addLine, where the block's width grows to the
 * widest one. The block stays in unscaled font pixels; measureText and lineOrigin multiply by the
 * style's scale afterwards.
 */
#include "platform/text_layout.h"

#include <algorithm>

#include "platform/font_book.h"

namespace platform {
namespace {

constexpr int kEstimatedHeight = FontBook::kFallbackSize + 3;

// Skips UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte "é" counts once.
int codePoints(std::string_view s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

struct Measure {
    FontBook& fonts;
    FontBook::Face* face;

    int width(const std::string& s) const {
        if (s.empty()) return 0;
        // Multiplying before halving keeps the half of an odd size: three characters at size 15
        // give 22, not 21.
        if (!face) return codePoints(s) * FontBook::kFallbackSize / 2;
        return fonts.width(*face, s);
    }
};

void addLine(TextBlock& block, const Measure& font, std::string text) {
    // Measured first, because the move below empties the string.
    int width = font.width(text);
    block.width = std::max(block.width, width);
    block.lines.push_back({std::move(text), width});
}

void wrapParagraph(TextBlock& block, const Measure& font, std::string_view paragraph,
                   double wrapWidth) {
    if (wrapWidth <= 0) {
        addLine(block, font, std::string(paragraph));
        return;
    }
    std::string current;
    std::size_t pos = 0;
    // The <= lets a paragraph ending in a space yield a last empty word, so "a " keeps its space
    // if it fits.
    while (pos <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', pos);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;
        // The first word is taken unmeasured, however wide. An empty word leaves the line empty,
        // so leading spaces are dropped when wrapping.
        if (current.empty()) {
            current = word;
            continue;
        }
        std::string candidate = current + " " + std::string(word);
        if (font.width(candidate) <= wrapWidth) {
            current = std::move(candidate);
        } else {
            addLine(block, font, std::move(current));
            // The word is a view into the paragraph, so moving the line out does not touch it.
            current = word;
        }
    }
    // Runs for an empty paragraph too, so each paragraph gives at least one line; layoutText
    // relies on that when it subtracts one from the line count.
    addLine(block, font, std::move(current));
}

}  // namespace

TextBlock layoutText(FontBook& fonts, FontBook::Face* face, std::string_view text,
                     double wrapWidth) {
    const Measure font{fonts, face};
    TextBlock block;
    std::size_t pos = 0;
    while (true) {
        std::size_t end = text.find('\n', pos);
        std::string_view paragraph =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // Text with CR LF endings would otherwise keep a stray character on each line.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrapParagraph(block, font, paragraph, wrapWidth);
        // Tested after the paragraph is added, so "a\n" gives two lines, the second empty.
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    int height = face ? face->height : kEstimatedHeight;
    block.lineSkip = face ? face->lineSkip : kEstimatedHeight;
    // The last line adds its height, not a full skip: three lines of height 20 and skip 24 take 20
    // + 48 = 68.
    block.height = height + block.lineSkip * static_cast<int>(block.lines.size() - 1);
    return block;
}

runtime::Vec2 measureText(FontBook& fonts, std::string_view text, const runtime::TextStyle& style) {
    FontBook::Face* face = fonts.face(style.font);
    if (!face) face = fonts.fallbackFace();
    TextBlock block = layoutText(fonts, face, text, style.wrapWidth);
    return {block.width * style.scale, block.height * style.scale};
}

runtime::Vec2 lineOrigin(const TextBlock& block, std::size_t line, double x, double y,
                         const runtime::TextStyle& style) {
    double scale = style.scale;
    double width = block.lines[line].width * scale;
    double left = x;
    // Each line is aligned by its own width, but vertically the block moves as one. With x 100,
    // width 40 and scale 2, a centred line starts at 60 and a right-aligned one at 20.
    if (style.align == runtime::Align::Center) left = x - width / 2;
    if (style.align == runtime::Align::Right) left = x - width;
    double top = y;
    if (style.valign == runtime::VAlign::Middle) top = y - block.height * scale / 2;
    if (style.valign == runtime::VAlign::Bottom) top = y - block.height * scale;
    return {left, top + static_cast<double>(line) * block.lineSkip * scale};
}

}  // namespace platform
