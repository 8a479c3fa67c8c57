#pragma once
#include "missions/mission40/road_vehicle.h"

// A vehicle going the player's way, slower than him: once it is behind his car it counts one
// overtake, and only one.
class overtaken_vehicle : public road_vehicle {
public:
    int sone = 0;  // the overtake sound has played
    int sume = 0;  // the overtake is counted

protected:
    void below_player() override;
};
