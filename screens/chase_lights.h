#pragma once
// The menu's chase lights: one place after another lights up, ten steps each, then a beat with
// none lit. All the lights count together, so each only has to know its own place.
#include "engine/instance.h"

class luz_temp : public eng::Instance {
public:
    int minumero = 1;  // its place in the chase
    int prender = 1;   // the place lit now

    void create() override;
    void timer(int k) override;
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;
};
