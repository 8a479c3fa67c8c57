#pragma once
// The agent in the water. He hovers until the first press; from then on every press kicks him up
// and a little forward, and between kicks he sinks. He sends the fish in from the right, and his
// nearness to the submarine's hatch is the score: his box on the hatch wins.
#include "engine/instance.h"

class agente_nada : public eng::Instance {
public:
    // A kick, N·s: a small push right and a larger push up (his body never turns).
    static constexpr double kKickX = 0.02, kKickY = -0.1;
    // With the sea's gravity of 48 m/s² and this drag, a kick starts him 5 units per step up and 1
    // forward; a kick about every 40 steps holds him level, bobbing some 25 units, and carries him
    // on some 48 units a second: the hatch is about eighteen seconds of steady kicking away. Left
    // alone he sinks, at most 4 units a step.
    static constexpr double kMassKg = 0.0033;
    static constexpr double kWaterDrag = 2;  // 1/s
    // Vertical speeds, units per step, beyond which he is drawn swimming up or down.
    static constexpr double kRising = -1, kSinking = 1;
    static constexpr int kFishTimer = 0;
    static constexpr double kFishX = 1400;
    static constexpr double kFishTop = 45, kFishBottom = 600;

    int activo = 0;  // 1 from the first press on

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    void send_fish();
    void bubble();
    void caught();
};
