// Any bytes as the save file's content: the load never fails, gives every member a value the
// game can live with, and what it loaded saves and loads again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/countries.h"
#include "shell/player_creation_rules.h"
#include "shell/profile.h"
#include "shell/save_keys.h"
#include "state/game_values.h"

namespace {

bool sane(const state::GameValues& g) {
    if (g.profile.Player_Name.size() > 4 * shell::kNameLimit) return false;
    if (g.profile.JO_Color < 0 || g.profile.JO_Color > 2) return false;
    if (!shell::isFlagId(g.profile.Pays_Player) || g.profile.Pays_Player == shell::kLockedFlag)
        return false;
    for (const shell::SaveKey& k : shell::kSaveKeys) {
        if (k.slot == shell::SaveSlot::Text) continue;
        const int n = shell::numberOf(g.profile, k);
        if (n < k.low || n > k.high) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    state::GameValues g;
    if (!shell::loadProfileText(g, bytes)) {
        if (size <= shell::kMaxSaveFileBytes) std::abort();
        return 0;
    }
    if (!sane(g)) std::abort();
    const std::string saved = shell::renderProfile(g);
    state::GameValues again;
    if (!shell::loadProfileText(again, saved)) std::abort();
    if (shell::renderProfile(again) != saved) std::abort();
    return 0;
}
