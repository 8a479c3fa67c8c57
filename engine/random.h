#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>

namespace eng {

// The one seeded generator of a run: same seed, same draws, on one binary.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t next_u64();
    // Uniform real in [0, 1).
    double unit();
    // Uniform real in [a, b).
    double range(double a, double b) { return a + (b - a) * unit(); }
    // Uniform whole number in [a, b], both ends included.
    int irange(int a, int b);
    // Nearest whole number to a uniform real in [0, n): the two end values get half the weight.
    int round_of(double n);
    // Uniform pick among the listed values.
    template <class T>
    T choose(std::initializer_list<T> values) {
        return *(values.begin() + irange(0, int(values.size()) - 1));
    }
    template <class T>
    const T& choose(std::span<const T> values) {
        return values[irange(0, int(values.size()) - 1)];
    }

private:
    uint64_t seed_ = 1;
    uint64_t s_[4]{};
};

}  // namespace eng
