#pragma once
#include <span>

#include "engine/instance.h"

// Anything else on the road: it comes down the screen at its own pace, leaves below it, and does
// one thing the first time it is below the player's car.
class road_vehicle : public eng::Instance {
public:
    static constexpr double kGoneBelow = 900;

    void create() override;
    void step() override;
    void draw(eng::Canvas& c) override;

protected:
    virtual double speed() const = 0;                       // units a step down the screen
    virtual std::span<const int> paint_frames() const = 0;  // the paints it may wear
    virtual bool oncoming() const { return false; }         // drawn nose down
    virtual void below_player() {}                          // every step it is below the car

private:
    void make_body();
};
