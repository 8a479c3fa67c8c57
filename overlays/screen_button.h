#pragma once
// The press-and-release buttons of the overlays. A press shrinks the button and clicks; sliding the
// finger off lets it go; a release over it acts only while it is still shrunk. Overlays are laid
// out on the 1280x720 screen, so the touch is tested there too: a shaken or scrolled view never
// moves what the finger has to hit.
#include <string_view>

#include "engine/instance.h"

class screen_button : public eng::Instance {
public:
    void touch_press() override;
    void touch_hold() override;
    void touch_release() override;
    bool claims_touch(double screen_x, double screen_y) const override {
        return under_pointer(screen_x, screen_y);
    }
    void draw(eng::Canvas&) override {}
    // Its sprite, then its label.
    void draw_screen(eng::Canvas& c) override;

protected:
    bool pressed_down() const { return xscale < 1; }
    virtual void released_over();
    virtual void act() = 0;
    virtual std::string_view label() const = 0;
    // Spanish when the global idioma is 0.
    bool spanish() const;

private:
    bool under_pointer(double px, double py) const { return bbox().contains(px, py); }
    void let_go_if_left(double px, double py);
    bool pointer_inside_ = false;
};
