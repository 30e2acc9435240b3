#pragma once

#include <limits>

namespace shell {

// Adds to a count or an amount of the profile, stopping at the largest int.
constexpr void addCapped(int& to, int amount) {
    const long long sum = static_cast<long long>(to) + amount;
    to = sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(sum);
}

}  // namespace shell
