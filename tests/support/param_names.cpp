/*
 * Builds a test name in one pass over the words, holding each underscore back until another part
 * follows, so that none leads or trails.
 */
#include "support/param_names.h"

#include <cctype>

namespace testing_support {

namespace {

// Marks that tell numbers apart ("-40" and "40", "1.5" and "15") are spelt out.
struct Spelt {
    char mark;
    const char* word;
};
constexpr Spelt kSpelt[] = {{'-', "minus"}, {'.', "point"}};

}  // namespace

std::string testName(std::string_view words) {
    std::string name;
    bool gap = false;
    auto add = [&](std::string_view part) {
        if (gap && !name.empty()) name += '_';
        name += part;
        gap = false;
    };
    for (const char c : words) {
        // The cast keeps a negative char out of std::isalnum, where it would be undefined.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            add(std::string_view(&c, 1));
            continue;
        }
        gap = true;
        for (const Spelt& s : kSpelt) {
            if (s.mark == c) {
                add(s.word);
                // add() has just cleared the gap; setting it again gives "minus_40" for "-40".
                gap = true;
            }
        }
    }
    return name.empty() ? "Empty" : name;
}

}  // namespace testing_support
