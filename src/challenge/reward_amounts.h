#pragma once

#include <string>
#include <string_view>

#include "state/values/challenge_tables.h"

namespace challenge {

// Which amount of a first-win reward a result line writes in front of its words.
enum class Amount { None, Clear, Drop, Drive, Serve, Speed, Stamina, XP };

int amountOf(const state::Bonus_Entry& b, Amount a);

// The line as drawn: the amount as a whole number directly in front of the words (which
// begin with a blank), or the words alone.
std::string withAmount(const state::Bonus_Entry& b, Amount a, std::string_view words);

}  // namespace challenge
