#pragma once
// The cowboy in his rail cart: he rides up and down the track between its two stops, and a press
// either fires his loaded gun or, while it reloads, turns him round.
#include "engine/instance.h"

class jugador1j6 : public eng::Instance {
public:
    static constexpr double kRide = 3;  // units per step along the track
    static constexpr double kReloadSteps = 60;
    static constexpr double kMuzzle = 32;      // his shots start this far ahead of him
    static constexpr double kGaugeFull = 32;   // last frame of the reload gauge
    static constexpr double kGaugeFill = 0.5;  // gauge frames per step while he reloads

    double direccion = 0;  // 0 riding up, 1 riding down
    double armado = 0;     // 1 while the gun is loaded
    double subim = 0;      // the reload gauge's frame

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    void ride_on_the_track();
    void fire();
};
