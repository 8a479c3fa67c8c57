#pragma once
// The two round buttons every mission shows in its top-right corner, clear of the score lamps
// along the bottom edge: `boton_restart` pauses with the pause dialog, `boton_menu` pauses with the
// question whether to leave for the hub. They only answer while play runs.
#include "engine/game.h"
#include "engine/instance.h"

class mission_button : public eng::Instance {
public:
    void touch_press() override;
    void touch_release() override;
    bool claims_touch(double screen_x, double screen_y) const override;
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;

protected:
    virtual double pause_state() const = 0;
    virtual int icon() const = 0;  // frame of spr_restart_y_menu

private:
    // Only while play runs, and never in the hub or the menu.
    bool answers() const;
};

class boton_restart : public mission_button {
protected:
    double pause_state() const override { return 1; }
    int icon() const override { return 0; }
};

class boton_menu : public mission_button {
public:
    // Nothing else brings down a panel for its pause state, and a touch screen has no back key to
    // leave it by: the button brings the exit question itself, once no mission flag is up.
    void step() override;

protected:
    double pause_state() const override { return 2; }
    int icon() const override { return 1; }
};

// Where the buttons sit: the top-right corner of the 1280x720 screen.
inline constexpr double kMissionButtonsY = 52;
inline constexpr double kBotonRestartX = 1136;
inline constexpr double kBotonMenuX = 1228;

// The scene table gives every mission scene these two.
void place_mission_buttons(eng::Game& g);
