#pragma once
// Where the device has no back key of its own (a desktop, a browser), the hub shows this small
// round button in its corner, and a completed press and release on it is the back key. Android
// keeps its key alone.
#include "engine/game.h"
#include "engine/instance.h"

class boton_atras : public eng::Instance {
public:
    void create() override;
    void touch_press() override;
    void touch_hold() override;
    void touch_release() override;
    bool claims_touch(double screen_x, double screen_y) const override {
        return bbox().contains(screen_x, screen_y);
    }
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;

private:
    bool pressed() const { return frame == 1; }
};

// The hub's top-left corner, in the sky between the info bar and the stack.
inline constexpr double kBotonAtrasX = 58;
inline constexpr double kBotonAtrasY = 180;

// Shows the button where the platform has no back key.
void place_back_button(eng::Game& g);
