#pragma once
#include "engine/instance.h"

// The boxer. A press anywhere throws a punch at whatever stands on the stand: a log breaks and
// scores, an animal cries out and the mission is lost a second later.
class jugador1j12_new_new : public eng::Instance {
public:
    static constexpr int kPunchSteps = 5;      // the fist is out, and no new punch until it is back
    static constexpr int kAnimalLingers = 60;  // an animal that was hit stays on the stand this long
    static constexpr int kLossDelay = 60;      // from the first animal hit to the lost mission
    static constexpr double kHalfOffset = 32;  // from a log's centre to each half's
    static constexpr double kHitAnimalScale = 1.1;

    int achicar = 1;
    int golpeando = 0;
    int puedogolpear = 1;
    int golpeeanimal = 0;

    void timer(int index) override;
    void step() override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    void punch();
};
