#pragma once
// A teleport spot: the pad in front of a teleport door. A press while the skeleton's feet are on it
// sends the skeleton to the other floor; the pad glows meanwhile, so the player sees when to tap.
#include "engine/instance.h"

class sensor_transportacion : public eng::Instance {
public:
    static constexpr int kDim = 0, kLit = 1;

    void draw(eng::Canvas& c) override;
};

// The teleport door drawn behind a spot; its frame shows where it leads (0 up, 1 down).
class puerta_transporta : public eng::Instance {};
