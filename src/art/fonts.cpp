/*
 * Registers each font in `kFonts` with the runtime's assets under its name, and stops the build if
 * two rows share a name.
 */
#include "art/fonts.h"

#include <string>

namespace art {

namespace {

constexpr bool namesUnique() {
    for (std::size_t i = 0; i < kFonts.size(); ++i) {
        // Starting after `i` compares each pair once.
        for (std::size_t j = i + 1; j < kFonts.size(); ++j) {
            if (kFonts[i].name == kFonts[j].name) return false;
        }
    }
    return true;
}
static_assert(namesUnique(), "a font name stands twice in kFonts");

}  // namespace

void addFonts(runtime::Assets& assets) {
    for (const FontEntry& f : kFonts) {
        assets.addFont(std::string(f.name), runtime::FontInfo{std::string(f.family), f.size});
    }
}

}  // namespace art
