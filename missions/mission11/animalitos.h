#pragma once
#include "engine/instance.h"

// An animal that pops up on the stand in place of a log: one of twenty, breathing while it waits.
// Punching it loses the mission.
class animalitos : public eng::Instance {
public:
    static constexpr int kShownSteps = 30;
    static constexpr int kAnimals = 20;  // frames of its sprite

    int achicar = 1;

    void create() override;
    void timer(int index) override;
    void step() override;
};
