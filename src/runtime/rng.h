#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace runtime {

// The one random source of a run. Our own generator and draws, so a fixed seed repeats
// exactly on every compiler and platform.
class Rng {
  public:
    explicit Rng(std::uint64_t seed = 1) { reseedWith(seed); }

    void reseedWith(std::uint64_t seed);
    // A fresh seed taken from the generator itself: a fixed-seed run stays repeatable.
    void reseed();
    std::uint64_t next();
    // Whole number in [lo, hi], both ends included.
    int range(int lo, int hi);
    // Real number in [lo, hi).
    double real(double lo, double hi);

    template <class T>
    T choose(std::initializer_list<T> values) {
        return *(values.begin() + range(0, static_cast<int>(values.size()) - 1));
    }
    template <class T>
    const T& choose(std::span<const T> values) {
        return values[static_cast<std::size_t>(range(0, static_cast<int>(values.size()) - 1))];
    }

  private:
    std::uint64_t s_[4] = {};
};

}  // namespace runtime
