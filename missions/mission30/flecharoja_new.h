#pragma once
// An arrow: it flies nose first under the world's gravity, shows from its second step, starts to
// fade 300 steps after the shot and is gone once faded or fallen far below the scene.
#include "engine/instance.h"

class flecharoja_new : public eng::Instance {
public:
    static constexpr double kMassKg = 0.009;  // a full draw looses it at about 18 units a step
    static constexpr int kFadeAfter = 300;
    static constexpr double kFade = 0.02;
    static constexpr double kGoneBelow = 1300;

    int dibujarme = 0;   // 1 once it is drawn
    int destruirme = 0;  // 1 once it fades

    void create() override;
    void timer(int index) override;
    void step() override;
    void end_step() override;
    void outside_scene() override;
    void draw(eng::Canvas& c) override;
};
