#pragma once
#include "engine/instance.h"
#include "overlays/typewriter.h"

// The champion panel: once every mission is won it comes down over the hub on every visit, plays
// the champion song and types its message. It leaves the hub usable: the back key still leads out.
class ganotodo : public eng::Instance, public Typewriter {
public:
    void create() override;
    void timer(int k) override;
    void step() override;
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;

    static constexpr double kRestY = 320;
    static constexpr double kTypingLine = 300;
};
