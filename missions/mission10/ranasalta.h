#pragma once
#include "engine/instance.h"

class troncoj10;

// The frog. Sitting on a log it turns with its own aim; a held finger stops it (and its log) and
// squashes it to charge a jump, and the release throws it the way it faces. Whenever it comes to
// rest it must be on a log, or it sinks and the mission is lost. Its score is how far it has come
// from the near bank; reaching the far bank wins.
class ranasalta : public eng::Instance {
public:
    static constexpr double kTurn = 1;           // degrees clockwise a step while it aims
    static constexpr double kJump = 500;         // N·s of impulse per unit of charge
    static constexpr double kChargeStep = 0.01;  // squash a held step
    static constexpr double kFullSquash = 0.7;   // full charge, `fuerza` 0.3, after 30 steps
    static constexpr double kInFlight = 0.5;     // units/step: faster than this, a jump is under way
    static constexpr double kSettling = 2;       // units/step: slower than this it settles at once
    static constexpr double kAtRest = 0.2;       // units/step: slower than this it looks where it is
    static constexpr double kStartX = 100;       // the near bank, from which the score is measured
    static constexpr double kUnitsPerPoint = 105;
    static constexpr int kLandingSplash = 10;
    static constexpr int kSinkingSplash = 30;

    int quieta = 0;         // 1 while it must not turn
    double fuerza = 0;      // jump charge
    int lanzada = 0;        // 1 while a jump is under way
    int flotar = 1;         // 1 while it sits on a log
    int mascerca = 0;       // id of the log it last found nearest; 0 before it has looked
    int sonartronco = 1;    // landing effect armed
    int primertronco = 1;   // 1 until it first moves
    int lleguealameta = 0;  // 1 once it has reached the far bank

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_hold() override;
    void touch_release() override;
    void removal() override;
    void draw(eng::Canvas& c) override;

private:
    double speed() const;
    // The log `mascerca` names, or nullptr: before the frog's first look there is none, and a touch
    // in that step must not reach for one.
    troncoj10* nearest_log() const;
    void land_on(troncoj10& log);
};
