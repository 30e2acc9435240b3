/*
 * Picks one amount out of a reward and joins it to the words of a result line.
 */
#include "challenge/reward_amounts.h"

namespace challenge {

int amountOf(const state::Bonus_Entry& b, Amount a) {
    switch (a) {
        case Amount::None:
            return 0;
        case Amount::Clear:
            return b.Clear;
        case Amount::Drop:
            return b.Drop;
        case Amount::Drive:
            return b.Drive;
        case Amount::Serve:
            return b.Serve;
        case Amount::Speed:
            return b.Speed;
        case Amount::Stamina:
            return b.Stamina;
        case Amount::XP:
            return b.XP;
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

std::string withAmount(const state::Bonus_Entry& b, Amount a, std::string_view words) {
    // Returns before amountOf, whose 0 for None would otherwise be printed in front of the words.
    if (a == Amount::None) return std::string(words);
    // A Clear amount of 8 with " Clear XP" gives "8 Clear XP".
    return std::to_string(amountOf(b, a)) + std::string(words);
}

}  // namespace challenge
