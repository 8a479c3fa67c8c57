#pragma once
// The floor button: the skeleton stepping on it opens the exit, and holds the score at 8 while it
// stands there.
#include "kit/sensor_zone.h"

class boton_j28 : public sensor_zone {
public:
    static constexpr int kUp = 0, kPressed = 1;

    void contact(eng::Instance& other) override;
};
