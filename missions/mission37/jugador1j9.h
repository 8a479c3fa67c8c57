#pragma once
#include "engine/instance.h"
#include "engine/physics.h"

// The player's figure, on the left, with the rope in his hands (his position). He holds the
// countdown, makes the rope once the rival is there, and pulls on every release once it is over.
class jugador1j9 : public eng::Instance {
public:
    static constexpr double kPull = -100;     // N·s, to the left
    static constexpr double kScoreStep = 22;  // units of his distance from the left edge per lamp
    static constexpr double kRopeWidth = 5;

    int pegados = 0;  // 1 once the rope exists
    double alfa = 1;  // opacity of the countdown

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void touch_release() override;
    void animation_end() override;
    void draw(eng::Canvas& c) override;

    // His side of the struggle: 10 at the left edge, a lamp less for every 22 units away from it.
    double score() const;

private:
    bool may_pull() const;
    eng::JointId rope_;
};
