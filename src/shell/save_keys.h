#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/countries.h"
#include "state/game_values.h"

namespace shell {

// A key of the save file, built at compile time.
struct KeyText {
    std::array<char, 24> chars{};
    std::size_t size = 0;

    constexpr void append(std::string_view text) {
        for (const char c : text) chars[size++] = c;
    }
    // `n` right-aligned in `width` characters, blanks in front.
    constexpr void appendNumber(int n, int width) {
        std::array<char, 8> digits{};
        int count = 0;
        do {
            digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        for (int i = count; i < width; ++i) append(" ");
        while (count > 0) chars[size++] = digits[static_cast<std::size_t>(--count)];
    }
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

// Where a key's value lives and which values a load accepts.
enum class SaveSlot { Text, Number, Skill, Lock, Tournament };
enum class LoadCheck {
    Clamp,  // cut to whole numbers in [low, high]
    OneOf,  // a whole number in [low, high], else the default
    Flag,   // a Flag_Id that names a flag, else the default
};

struct SaveKey {
    std::string_view section;
    KeyText key;
    SaveSlot slot = SaveSlot::Number;
    std::string state::Profile::*text = nullptr;  // SaveSlot::Text
    int state::Profile::*number = nullptr;        // SaveSlot::Number
    int state::Skills::*skill = nullptr;          // SaveSlot::Skill, one of the XP skills
    int row = 0;                                  // SaveSlot::Lock
    int column = 0;  // SaveSlot::Lock; the tournament index for SaveSlot::Tournament
    std::string_view defaultText;
    int defaultNumber = 0;
    LoadCheck check = LoadCheck::Clamp;
    int low = 0;
    int high = 0;
};

constexpr int kDefaultOutfit = 2;
constexpr std::array<int, 4> kTournamentTiers{150, 250, 350, 500};
constexpr int kTournamentsPerTier = 4;

namespace detail {

constexpr KeyText keyText(std::string_view text) {
    KeyText k;
    k.append(text);
    return k;
}

// Columns are right-aligned to the width of the row's last column number: "TAB_LOCK[2,3]",
// "TAB_LOCK[4, 0]", "TAB_LOCK[4,10]".
constexpr KeyText lockKey(int row, int column) {
    const int last = state::kLockRowWidths[static_cast<std::size_t>(row)] - 1;
    KeyText k;
    k.append("TAB_LOCK[");
    k.appendNumber(row, 1);
    k.append(",");
    k.appendNumber(column, last >= 10 ? 2 : 1);
    k.append("]");
    return k;
}

// "Tournoi 150 Wins  0" .. "Tournoi 500 Wins 15": the index right-aligned in two.
constexpr KeyText tournamentKey(int index) {
    KeyText k;
    k.append("Tournoi ");
    k.appendNumber(kTournamentTiers[static_cast<std::size_t>(index / kTournamentsPerTier)], 3);
    k.append(" Wins ");
    k.appendNumber(index, 2);
    return k;
}

constexpr SaveKey textKey(std::string_view key, std::string state::Profile::*member,
                          std::string_view fallback) {
    SaveKey k;
    k.section = "player";
    k.key = keyText(key);
    k.slot = SaveSlot::Text;
    k.text = member;
    k.defaultText = fallback;
    return k;
}

constexpr SaveKey numberKey(std::string_view key, int state::Profile::*member, int fallback = 0,
                            LoadCheck check = LoadCheck::Clamp, int low = 0,
                            int high = state::kMaxProfileCount) {
    SaveKey k;
    k.section = "player";
    k.key = keyText(key);
    k.slot = SaveSlot::Number;
    k.number = member;
    k.defaultNumber = fallback;
    k.check = check;
    k.low = low;
    k.high = high;
    return k;
}

constexpr SaveKey skillKey(std::string_view key, int state::Skills::*skill) {
    SaveKey k;
    k.section = "player";
    k.key = keyText(key);
    k.slot = SaveSlot::Skill;
    k.skill = skill;
    k.high = state::kMaxProfileCount;
    return k;
}

}  // namespace detail

// The save file's keys in the order every save writes them: the player, the first-win
// flags, then the player's tallies.
constexpr int kSaveKeyCount = 77;

constexpr std::array<SaveKey, kSaveKeyCount> makeSaveKeys() {
    using detail::numberKey;
    using detail::skillKey;
    std::array<SaveKey, kSaveKeyCount> keys{};
    std::size_t n = 0;
    keys[n++] = detail::textKey("Name", &state::Profile::Player_Name, "PLAYER");
    keys[n++] = numberKey("Drapeau", &state::Profile::Pays_Player, kDefaultFlag, LoadCheck::Flag);
    keys[n++] = detail::textKey("Abv", &state::Profile::Pays_Abv, "???");
    keys[n++] = skillKey("XP_Clear", &state::Skills::Clear);
    keys[n++] = skillKey("XP_Drop", &state::Skills::Drop);
    keys[n++] = skillKey("XP_Drive", &state::Skills::Drive);
    keys[n++] = skillKey("XP_Serve", &state::Skills::Serve);
    keys[n++] = skillKey("XP_Speed", &state::Skills::Speed);
    keys[n++] = skillKey("XP_Stamina", &state::Skills::Stamina);
    keys[n++] = numberKey("XP_General", &state::Profile::XP_General);
    keys[n++] =
        numberKey("Couleur", &state::Profile::JO_Color, kDefaultOutfit, LoadCheck::OneOf, 0, 2);
    for (int row = 0; row < state::kLockRows; ++row) {
        for (int column = 0; column < state::kLockRowWidths[static_cast<std::size_t>(row)];
             ++column) {
            SaveKey k;
            k.section = "locked";
            k.key = detail::lockKey(row, column);
            k.slot = SaveSlot::Lock;
            k.row = row;
            k.column = column;
            k.check = LoadCheck::OneOf;
            k.high = 1;
            keys[n++] = k;
        }
    }
    keys[n++] = numberKey("Wins", &state::Profile::Player_Wins);
    keys[n++] = numberKey("Lost", &state::Profile::Player_Lost);
    for (int index = 0; index < state::kTournaments; ++index) {
        SaveKey k;
        k.section = "player";
        k.key = detail::tournamentKey(index);
        k.slot = SaveSlot::Tournament;
        k.column = index;
        k.high = state::kMaxProfileCount;
        keys[n++] = k;
    }
    if (n != keys.size()) throw "a save key is missing";  // stops the build
    return keys;
}

inline constexpr std::array<SaveKey, kSaveKeyCount> kSaveKeys = makeSaveKeys();

// The member of the profile a number key stands for; const in, const out.
template <class Values>
auto& numberOf(Values& profile, const SaveKey& k) {
    switch (k.slot) {
        case SaveSlot::Skill:
            return profile.XP.*k.skill;
        case SaveSlot::Lock:
            return profile
                .TAB_LOCK[static_cast<std::size_t>(k.row)][static_cast<std::size_t>(k.column)];
        case SaveSlot::Tournament:
            return profile.Player_T_Wins[static_cast<std::size_t>(k.column)];
        default:
            return profile.*k.number;
    }
}

}  // namespace shell
