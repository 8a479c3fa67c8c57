#pragma once
// The briefing that opens a mission entered from the hub: the mission's title, a panel with its
// goal, and an OK! button. It stays while the global tuto is 1; a release anywhere ends it.
// Laid out on the 1280x720 screen.
#include "engine/instance.h"
#include "overlays/typewriter.h"

class titulo_tuto : public eng::Instance, public Typewriter {
public:
    void create() override;
    void timer(int k) override;
    void step() override;
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;
};

class explicativo : public eng::Instance, public Typewriter {
public:
    void create() override;
    void timer(int k) override;
    void step() override;
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;
};

class ok : public eng::Instance {
public:
    void step() override;
    void touch_press() override;
    void touch_release() override;
    bool claims_touch(double screen_x, double screen_y) const override {
        return bbox().contains(screen_x, screen_y);
    }
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;
};
