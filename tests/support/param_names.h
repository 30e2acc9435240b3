#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// A parameterised test's name from words: letters and digits kept, a minus sign and a
// decimal point spelt out, every other run of characters one underscore, since test names
// take nothing else ("Couleur = -1.5" gives "Couleur_minus_1_point_5"; nothing, "Empty").
std::string testName(std::string_view words);

// Names each case of a table by its `name` member.
struct ByName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return testName(info.param.name);
    }
};

}  // namespace testing_support
