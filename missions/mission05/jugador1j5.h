#pragma once
#include "engine/instance.h"

// The digger, standing in his hole. A press ducks him for a moment, and only once in a while: a
// player who ducks at every shadow is caught standing by the next drop.
class jugador1j5 : public eng::Instance {
public:
    static constexpr int kDuckSteps = 30;   // steps of play one duck lasts
    static constexpr int kRearmSteps = 45;  // from a press to the next duck allowed
    static constexpr int kHurtSteps = 5;    // the hurt look after a hit
    static constexpr int kLossDelay = 10;   // from the hit to the lost mission

    int agachado = 0;        // 1 while ducking
    int puedoagacharme = 1;  // 0 from a press until he may duck again
    int perder = 0;          // 1 once a hit has set the loss going

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;

private:
    int duck_left_ = 0;  // steps of play before the present duck ends
};
