#pragma once
#include "engine/instance.h"

// A token on the felt, red or blue: a round body that slides to a stop, knocks against the blue
// tokens with a click, and drops into the hole once it slides over it.
class ficha_j21 : public eng::Instance {
public:
    static constexpr double kFeltBrake = 0.12;   // units per step lost every step it slides
    static constexpr double kQuietWithin = 110;  // no blue token this near re-arms the click
    static constexpr double kShrinkPerStep = 0.1;
    static constexpr double kGoneAtScale = 0.5;

    int sonar = 1;  // 1 while a knock may click
    int caer = 0;   // 1 once it is dropping into the hole

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
    // Units per step.
    double speed() const;

protected:
    // The drop is over: what a token of this colour going out of play means to the mission.
    virtual void fallen() = 0;

private:
    void slide();
    void drop();
    double hole_x_ = 0, hole_y_ = 0;
};
