#pragma once
#include "engine/instance.h"

// The door of the human's house, open for him. He steps in, it slams, and the zombie has lost
// its meal a moment later.
class puertacasaj8 : public eng::Instance {
public:
    static constexpr int kOpenFrame = 0, kShutFrame = 1;
    static constexpr int kLossDelay = 5;  // steps from the slam to the lost mission

    void create() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;
};
