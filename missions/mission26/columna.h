#pragma once
// A stone column hung on a chain over the man's way. It waits at the top for its own time, crashes
// down onto the floor, rests there while it has touched it for sixty steps, is hauled back up and
// waits again, for the same time: its rhythm is drawn once, so a player can learn it.
#include <optional>

#include "engine/instance.h"

class columna : public eng::Instance {
public:
    // Values of `sentido`.
    static constexpr double kRising = 0, kFalling = 1, kFirstWait = 2;
    static constexpr double kFall = 32, kRise = 8;  // units per step
    static constexpr double kTop = 50;              // it rests at the top once its y is this or less
    static constexpr double kRestSteps = 60;        // steps of contact with the floor before it rises
    static constexpr double kWaitMin = 30, kWaitMax = 150;

    double sentido = kFirstWait;
    double subir = 0;  // steps on the floor; 1 while it waits at the top
    double mitiempo = 0;

    void create() override;
    void timer(int index) override;
    void step() override;

private:
    // How far its box is from the nearest floor or wall, if there is one.
    std::optional<double> gap_to_solid() const;
};
