#pragma once
// The agent the player jumps: holding a touch while he stands squeezes his spring, letting go
// springs him up and to the right, the harder the deeper it was squeezed.
#include "engine/instance.h"

class agente_spring : public eng::Instance {
public:
    // The game's push at full compression is (0.6, -1.4) N·s times the strength 1 - altura.
    static constexpr double kPushRight = 0.6, kPushUp = 1.4;
    static constexpr double kSqueezePerStep = 0.005, kFullySqueezed = 0.5;
    // Below this vertical speed (units per step) he counts as standing: a resting contact never
    // leaves the velocity at exactly 0.
    static constexpr double kStill = 0.1;
    // He stands on whatever his box, this much lower, would overlap.
    static constexpr double kGroundBelow = 4;

    double altura = 1;  // the spring's length and his drawn height, 0.5 fully squeezed
    double listoparaganar = 0;
    double sonarcaida = 0;

    void create() override;
    void step() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;
    void touch_hold() override;
    void touch_release() override;
    void draw(eng::Canvas& c) override;

private:
    bool rising() const;
    bool on_ground() const;
};
