#pragma once
// A ball. It waits in the chute for a second, then drops; batted into the bin it wins. Five hits
// on walls, rims or the floor, a second at rest anywhere, or leaving the alley end it, and the
// chute hands out the next.
#include "engine/instance.h"
#include "kit/contact_onset.h"

class pelota_gangster : public eng::Instance {
public:
    static constexpr int kWaits = 60;  // steps in the chute
    static constexpr int kHitsToFade = 5;
    static constexpr double kFade = 0.05;     // opacity lost a step while it fades
    static constexpr int kInPlayDepth = -4;   // in front of the gangster once it drops
    static constexpr double kScoreStep = 70;  // units nearer the bin per light
    static constexpr double kAtRest = 0.25;   // units a step
    static constexpr int kRestsFor = 60;      // steps

    int sonobrazo = 0;
    int golpes = 0;
    int reducir = 0;

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override { destroy(); }

private:
    void keep_score();
    void count_rest();
    int still_for_ = 0;
};
