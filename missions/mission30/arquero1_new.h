#pragma once
// The archer on the hill. He hangs the balloons above the sky, whatever the player does; his bow
// swings up and down while play runs, a held touch draws it and a release shoots.
#include "kit/bow_archer.h"

class arquero1_new : public bow_archer {
public:
    static constexpr double kFramesPerStep = 0.1;  // of the bow, per held step
    static constexpr double kBalloonLeft = 300, kBalloonRight = 980, kBalloonY = -30;

    arquero1_new() : bow_archer(kFramesPerStep) {}

    void create() override;
    void timer(int index) override;
    void step() override;
    void touch_press() override;
    void touch_hold() override;
    void touch_release() override;
    void draw(eng::Canvas& c) override;

private:
    void hang_a_balloon();
};
