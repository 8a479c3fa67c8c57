#pragma once
// The panels that come down over a frozen mission (win, lose, pause and its confirmations): they
// slide to rest, dim the whole screen under themselves and bring their buttons along 200 units
// below. They are laid out on the 1280x720 screen, whatever the scene's view does.
#include <string_view>

#include "engine/game.h"
#include "engine/instance.h"

class drop_panel : public eng::Instance {
public:
    void draw(eng::Canvas&) override {}

protected:
    // The stretched panel shape they all share (their kinds give their sprites, and a depth under
    // their buttons).
    void settle();
    // Down 10 a step until it rests.
    void slide();
    // Holds one button of kind B, created at dx from the panel's centre if none of that kind is
    // up; returns the id of the button to carry (the one it created, or the one it held).
    template <class B>
    int bring_button(int held_id, double dx) {
        if (game().template exists<B>()) return held_id;
        return game().template create<B>(x + dx, y + kButtonDrop)->id();
    }
    // Moves the button down with the panel until it lies 200 below it.
    void carry(eng::Instance* button);
    void carry(int button_id) { carry(game().find_id(button_id)); }
    // The darkening layer, the panel, and its text centred on it.
    void draw_panel(eng::Canvas& c, std::string_view text, eng::Color color = eng::kWhite, double scale = 1);

    static constexpr double kButtonDrop = 200;
    // Below this line the panel has come far enough down to type.
    static constexpr double kTypingLine = 300;
};
