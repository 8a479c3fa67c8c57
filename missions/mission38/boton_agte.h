#pragma once
#include "kit/sensor_zone.h"

// The floor button: the agent stepping on it swings every door the other way. It then rests long
// enough for him to walk off it before it can switch again.
class boton_agte : public sensor_zone {
public:
    static constexpr int kUpFrame = 0, kDownFrame = 1;
    static constexpr int kRestSteps = 60;
    static constexpr int kShakeSteps = 45;

    int mepuedetocar = 1;  // 1 while it may switch

    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
};
