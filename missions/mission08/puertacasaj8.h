#pragma once
#include "kit/sensor_zone.h"

// The door of the human's house, open for him. He steps in, it slams, and the zombie has lost
// its meal a moment later. Its sensor is the far part of the doorway: he is inside it when he
// touches it.
class puertacasaj8 : public sensor_zone {
public:
    static constexpr int kOpenFrame = 0, kShutFrame = 1;
    static constexpr int kLossDelay = 5;  // steps from the slam to the lost mission

    void timer(int index) override;
    void contact(eng::Instance& other) override;
};
