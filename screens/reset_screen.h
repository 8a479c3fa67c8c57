#pragma once
// The reset screen: asks before the hub's progress is wiped.
#include "overlays/screen_button.h"
#include "screens/question_panel.h"

class resetear : public question_panel {
protected:
    std::string question() const override;
    void bring_buttons() override;
};

// Back to the menu with nothing changed.
class resetno : public screen_button {
protected:
    void act() override;
    std::string_view label() const override { return "NO"; }
};

// Puts missions 1 to 24 back on the hub's blocks, with none won, and returns to the menu.
class resetsi : public screen_button {
protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "SÍ" : "YES"; }
};
