/*
 * Checks the country table at compile time and turns flag ids into picture names. flagPicture
 * indexes by id - 1 instead of searching, which holds only while row i carries flag i + 1, so a
 * row out of place stops the build.
 */
#include "shell/countries.h"

namespace shell {

namespace {

constexpr bool rowsAreDistinct() {
    for (std::size_t i = 0; i < Country_Table.size(); ++i) {
        const CountryRow& a = Country_Table[i];
        // Three characters exactly, because kFlagPictures reads code[0] to code[2].
        if (a.TAB_ABV.size() != 3 || a.TAB_PAYS == kDefaultFlag || a.TAB_PAYS == kLockedFlag) {
            return false;
        }
        for (std::size_t j = i + 1; j < Country_Table.size(); ++j) {
            const CountryRow& b = Country_Table[j];
            if (a.TAB_PAYS == b.TAB_PAYS || a.TAB_ABV == b.TAB_ABV ||
                a.TAB_NAME_PAYS == b.TAB_NAME_PAYS) {
                return false;
            }
        }
    }
    return true;
}
static_assert(rowsAreDistinct(), "two countries share a flag, a code or a name");

constexpr bool flagsFollowRows() {
    for (std::size_t i = 0; i < Country_Table.size(); ++i) {
        if (Country_Table[i].TAB_PAYS != static_cast<Flag_Id>(i) + 1) return false;
    }
    return true;
}
static_assert(flagsFollowRows(), "flags 1 to 60 follow the table's rows");
static_assert(flagOf("ALG") == 1 && flagOf("ZAM") == kCountries);

// "F_<code>" for every row, spelt once: the scoreboards draw two flags every frame.
constexpr std::array<std::array<char, 5>, kCountries> kFlagPictures = [] {
    // Five characters with no closing zero: ALG in row 0 becomes F_ALG.
    std::array<std::array<char, 5>, kCountries> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view code = Country_Table[i].TAB_ABV;
        names[i] = {'F', '_', code[0], code[1], code[2]};
    }
    return names;
}();

}  // namespace

bool isFlagId(int id) {
    return id >= kDefaultFlag && id <= kLockedFlag;
}

std::string_view flagPicture(Flag_Id id) {
    if (id == kLockedFlag) return kLockedFlagPicture;
    // Flags 1 to 60 are the rows in order (checked above).
    if (id < 1 || id > kCountries) return kDefaultFlagPicture;
    const auto& name = kFlagPictures[static_cast<std::size_t>(id - 1)];
    // The length must be passed, as no zero ends the name. The view points into a constant array,
    // so it stays valid after the return.
    return {name.data(), name.size()};
}

}  // namespace shell
