#include "runtime/rng.h"

#include <cmath>
#include <utility>

namespace runtime {

namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Spreads one seed over the whole state; consecutive outputs are distinct, so the state
// is never all zero.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

void Rng::reseedWith(std::uint64_t seed) {
    for (std::uint64_t& word : s_) word = splitmix64(seed);
}

void Rng::reseed() {
    reseedWith(next());
}

// xoshiro256**
std::uint64_t Rng::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Rng::range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo)) +
        1;
    // Draws below 2^64 mod span would favour the low values; throw them away.
    const std::uint64_t floor = (0 - span) % span;
    std::uint64_t draw = next();
    while (draw < floor) draw = next();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

double Rng::real(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    const double value = lo + unit * (hi - lo);
    // Rounding can land on hi itself when the interval is narrow; keep it half open.
    if (value >= hi && hi > lo) return std::nextafter(hi, lo);
    return value;
}

}  // namespace runtime
