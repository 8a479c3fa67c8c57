#pragma once
// The bomb in the pit of the lower floor: the skeleton that touches it is blown up with it; the
// cracked block dropped on it sets it off harmlessly and fills the pit.
#include "kit/sensor_zone.h"

class bomba_j28 : public sensor_zone {
public:
    void contact(eng::Instance& other) override;
};
