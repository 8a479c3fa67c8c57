/*
 * Expands one seed into generator state and derives real and whole-number draws from its 64-bit
 * output, so the order of calls shapes the results.
 */
#include "engine/random.h"

#include <cmath>

namespace eng {
namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // The four words differ from one another, so even seed 0 avoids the all-zero state the
    // generator could not leave.
    for (auto& s : s_) s = splitmix(x);
}

// xoshiro256**: our own code, so the sequence is the same with every standard library.
uint64_t Random::next_u64() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::unit() {
    // The top 53 bits fit a double exactly, which keeps the result below 1.
    return double(next_u64() >> 11) * 0x1.0p-53;
}

int Random::irange(int a, int b) {
    if (b < a) return a;
    // Widened first, since b - a can overflow an int.
    uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;
    return int(int64_t(a) + int64_t(next_u64() % span));
}

int Random::round_of(double n) {
    return int(std::lround(range(0, n)));
}

}  // namespace eng
