#include "runtime/same_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every length a name is read by, one word or two overlapping, and a byte apart at its
// first, middle and last place.
TEST(SameText, TellsNamesApartByEveryCharacterAtEveryLength) {
    for (std::size_t n = 0; n <= 24; ++n) {
        std::string a;
        for (std::size_t i = 0; i < n; ++i) a += static_cast<char>('a' + i % 26);
        const std::string same = a;
        EXPECT_TRUE(runtime::sameText(a, same)) << n;
        EXPECT_FALSE(runtime::sameText(a, a + "x")) << n;
        for (const std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
            if (n == 0) continue;
            std::string other = a;
            other[at] = 'Z';
            EXPECT_FALSE(runtime::sameText(a, other)) << n << " at " << at;
        }
    }
}

}  // namespace
