/*
 * Text is copied byte by byte, with control bytes replaced by visible escapes; a backslash already
 * in the text is left as it is.
 */
#include "runtime/one_line.h"

#include <array>

namespace runtime {

std::string oneLine(std::string_view text) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A signed char would make bytes from 0x80 up negative and escape them as control bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace runtime
