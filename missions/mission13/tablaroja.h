#pragma once
#include <array>

#include "engine/instance.h"

// The red paddle at the open side of the table. It stands at one of four heights, and every press
// moves it one place along them, down to the last and back up again, turning at both ends.
class tablaroja : public eng::Instance {
public:
    static constexpr std::array<double, 4> kPlaces = {104, 251, 398, 545};

    int posicion = 0;  // 0 to 3, an index into kPlaces
    int ida = 1;       // 0 while presses move it down the table, 1 while they move it up

    void create() override;
    void step() override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;
};
