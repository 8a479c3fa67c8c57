#pragma once
// The tank: it fires a rocket at the knight at random intervals, never while one is in flight,
// and never again once he has fallen.
#include "engine/instance.h"

class tanquej22 : public eng::Instance {
public:
    static constexpr int kFirstShot = 90;                            // steps after the scene starts
    static constexpr double kShortestWait = 60, kLongestWait = 200;  // between tries, steps
    static constexpr double kMuzzleOffset = 12;                      // the rocket starts this far left of it
    static constexpr double kFiringSpeed = 0.2;

    void create() override;
    void timer(int index) override;
    void animation_end() override;
};
