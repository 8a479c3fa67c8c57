#pragma once
// The ninja of the zig-zag: he waits for the first press, then dashes 8 units right and 8 up or
// down every step, each press turning him; touching the edge of the path stops him and loses.
// His progress to the right is the score.
#include <array>

#include "engine/instance.h"

class ninja_27 : public eng::Instance {
public:
    // Values of `sentido`.
    static constexpr double kUpRight = 0, kDownRight = 1, kStopped = 2;
    static constexpr double kStride = 8;  // units per step, on each axis
    static constexpr double kRunAnim = 0.2;
    // Units of progress per score point; the goal is 10, reached at 9.5 of them.
    static constexpr double kUnitsPerPoint = 130;
    static constexpr int kMission = 27;

    double sentido = kDownRight;
    double empezar = 0;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    void dash();
    void keep_score();
    // Where he was over the last few steps, newest first: the blur he leaves while dashing.
    std::array<std::array<double, 2>, 3> trail_{};
    int trail_size_ = 0;
};
