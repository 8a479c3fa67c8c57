#pragma once
#include "engine/instance.h"

// What the maze's two sliding doors share: a slab the floor button sends 96 units along its groove
// and back, 2 units a step. Shut, it fills its doorway; open, it is tucked into the wall, so only
// the part still in the doorway shows.
class puerta_agte : public eng::Instance {
public:
    static constexpr double kTravel = 96;
    static constexpr double kSpeed = 2;  // units per step

    double miy = 0;  // its y at creation: where it rests while the doors' state is 0

    void create() override;
    void draw(eng::Canvas& c) override;

protected:
    // Moves toward `target` by one step's travel, if the level is being played at all.
    void slide_toward(double target);
};
