#pragma once
// Two yes-or-no panels built like the pause dialog. `go_menu` asks before leaving for the hub and is
// how the in-mission menu button's pause state (2) comes down; `restart` asks before restarting.
// Both go, with their buttons, as soon as `receso` is 0.
#include <string_view>

#include "overlays/drop_panel.h"
#include "overlays/pause_dialog.h"

class confirm_panel : public drop_panel {
public:
    int letra = 0;              // letters of the question shown so far
    int yes_id = 0, no_id = 0;  // the buttons it brought

    void create() override;
    void timer(int k) override;
    void step() override;
    void draw_screen(eng::Canvas& c) override;

protected:
    virtual std::string_view question() const = 0;

private:
    void set_typing_timer();
};

class restart : public confirm_panel {
protected:
    std::string_view question() const override;
};

class go_menu : public confirm_panel {
protected:
    std::string_view question() const override;
};

// Confirms what the pause state asks for: 1 restarts the mission, 2 leaves for the hub.
class yes : public pause_button {
protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "SÍ" : "YES"; }
};

// Backs out: play goes on.
class no : public pause_button {
protected:
    void act() override;
    std::string_view label() const override { return "NO"; }
};
