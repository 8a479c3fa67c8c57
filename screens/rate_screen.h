#pragma once
// The rate screen: asks for five stars in the store.
#include "overlays/screen_button.h"
#include "screens/question_panel.h"

class ratear : public question_panel {
protected:
    std::string question() const override;
    void bring_buttons() override;
};

// Opens the game's store page and stays, ready to be used again when the player comes back.
class ratearsi : public screen_button {
protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "SÍ" : "YES"; }
};

// The way back to the menu.
class ratearno : public screen_button {
protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "VOLVER" : "BACK"; }
};
