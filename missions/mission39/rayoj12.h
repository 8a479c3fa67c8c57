#pragma once
// A lightning flash: the screen turns white for three steps, the thunder rolls and a shower of 20
// raindrops comes down.
#include "engine/instance.h"

class rayoj12 : public eng::Instance {
public:
    static constexpr int kShower = 20;

    int rayo = 1;  // 1 while the flash shows

    void create() override;
    void timer(int index) override;
    void draw(eng::Canvas& c) override;
};
