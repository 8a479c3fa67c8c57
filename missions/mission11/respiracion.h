#pragma once
// The slow squash of a character breathing: its vertical scale sinks to a floor, then swells to a
// ceiling, and over again. The boxer and the animals breathe at paces of their own.

struct Breath {
    double rate;  // scale change per step
    double low, high;
};

// One step of breathing. `achicar` is 1 while it sinks; it turns below `low` and above `high`.
inline void breathe(double& yscale, int& achicar, const Breath& b) {
    yscale += achicar == 1 ? -b.rate : b.rate;
    if (yscale < b.low) achicar = 0;
    if (yscale > b.high) achicar = 1;
}
