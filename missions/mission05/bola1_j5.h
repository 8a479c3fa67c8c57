#pragma once
#include "engine/instance.h"

// The spiked ball: a winch hauls it up to its pulley, it hangs there a while, then it is let go,
// slams onto the rim of the digger's hole and is hauled up again. It moves by its position only.
class bola1_j5 : public eng::Instance {
public:
    static constexpr double kRiseSpeed = 10;  // units per step while the winch hauls it up
    static constexpr int kTickSteps = 10;     // between two clicks of the winch's ratchet
    static constexpr double kRearmSound = 5;  // distance from the sills before the next slam sounds
    // The catch lets go with a click and a jolt this many steps before the ball falls, so the eye
    // and the ear get a warning; with the fastest drop that still leaves 0.4 s to the head.
    static constexpr int kTellSteps = 10;
    static constexpr double kTellJolt = 6;  // units the ball slips down as the catch lets go
    static constexpr double kSlowestDrop = 15, kFastestDrop = 30;  // fall speeds drawn on the sills

    int puedosumarpunto = 0;  // 1 after a drop, until its point is counted at the top
    // 1 falling (once its wait is over), -1 rising, 0 still until it first meets the pulley
    int movimiento = 0;
    double variablebajar = 0;  // fall speed, units per step
    double tiempobajar = 0;    // steps left before it may fall; it counts during the rise too
    int puedosonarcaida = 1;
    int puedolastimar = 1;  // 1 while this drop can still hurt the digger

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    // Its shadow on the ground at the hole, the chain from the pulley down to the eyelet, then the ball.
    void draw(eng::Canvas& c) override;

private:
    bool warned_ = false;  // the catch has let go for this drop
    void reach_top();
    void reach_bottom();
    void let_go_of_the_catch();
    void draw_shadow(eng::Canvas& c, const eng::Instance& pulley, const eng::Instance& sills) const;
    void draw_chain(eng::Canvas& c, const eng::Instance& pulley) const;
};
