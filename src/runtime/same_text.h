#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace runtime {

namespace same_text_detail {

template <class Word>
Word wordAt(const char* at) {
    Word w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// Up to two words of each, the second overlapping the first: all of a name of
// `sizeof(Word)` to twice that, with no read past its end.
template <class Word>
bool sameWords(const char* a, const char* b, std::size_t n) {
    const std::size_t last = n - sizeof(Word);
    return wordAt<Word>(a) == wordAt<Word>(b) && wordAt<Word>(a + last) == wordAt<Word>(b + last);
}

}  // namespace same_text_detail

// Whether two names are the same, compared in line and a word at a time: the names the
// frame checks over and over (kinds, pictures) are shorter than a call to the library's
// compare costs.
inline bool sameText(std::string_view a, std::string_view b) {
    using same_text_detail::sameWords;
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 16) return std::memcmp(p, q, n) == 0;
    if (n >= 8) return sameWords<std::uint64_t>(p, q, n);
    if (n >= 4) return sameWords<std::uint32_t>(p, q, n);
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] != q[i]) return false;
    }
    return true;
}

}  // namespace runtime
