#pragma once
// A cactus of the field: it sprouts, sways on its root when a bullet glances off it, and falls
// apart after its third step of being hit.
#include "engine/instance.h"

// The cactus's root: the still point it sways about. It meets nothing.
class anclacactus : public eng::Instance {
public:
    void create() override;
};

class cactusj6 : public eng::Instance {
public:
    static constexpr double kSprout = 0.1;  // its scale when it appears, and its growth per step
    static constexpr double kHitsToFall = 3;

    double choques = 0;  // steps in which a bullet has touched it

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void removal() override;

private:
    int root_id_ = 0;
};
