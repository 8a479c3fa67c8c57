#pragma once
// A basketball: thrown by Larry, headed by the player, scored through the hoop's mouth and net.
// It wears out after five hits on the player or the floor, and leaves play past either side.
#include "engine/instance.h"

class pelota_basket : public eng::Instance {
public:
    static constexpr double kMassKg = 0.1667;  // the throw's impulse gives about 10 units a step
    static constexpr int kHitsToFade = 5;
    static constexpr double kFade = 0.05;
    static constexpr double kLeftEdge = -20, kRightEdge = 1300;
    static constexpr double kShadowLine = 538;  // the court's floor

    int golpes = 0;
    int reducir = 0;
    int puedoentrar = 0;
    int entre = 0;  // never set: kept so a ball's fields read as they always have

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
