#pragma once
// The pause dialog: it comes down while the pause state `receso` is 1, asks what the player wants,
// and offers restart, resume and exit. It and its buttons go as soon as `receso` is 0.
#include <string_view>

#include "engine/types.h"
#include "overlays/drop_panel.h"
#include "overlays/screen_button.h"

class que_quieres_hacer : public drop_panel {
public:
    int letra = 0;   // typing ticks so far; picks the part of the question drawn
    double vel = 8;  // mean typing delay, in steps
    double escalar = 1;
    eng::Color color = eng::kWhite;
    int reiniciar = 0, volver = 0, salir = 0;  // the buttons it brought

    void create() override;
    void timer(int k) override;
    void step() override;
    void draw_screen(eng::Canvas& c) override;

private:
    void set_typing_timer();
};

// The pause buttons stay only while the game is paused.
class pause_button : public screen_button {
public:
    void step() override;
};

class restart_hacer : public pause_button {
protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "REINICIAR" : "RESTART"; }
};

class resume_hacer : public pause_button {
public:
    void timer(int k) override;

protected:
    // Play comes back a few steps after the finger lifts, so the release that resumes never lands
    // in the mission as a touch of its own.
    void released_over() override;
    void act() override;
    std::string_view label() const override { return spanish() ? "VOLVER" : "RESUME"; }
};

class exit_hacer : public pause_button {
protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "SALIR" : "EXIT"; }
};

// The question as the dialog draws it after `letra` ticks, in the language of `idioma`; and the
// tick at which it is complete and the typing stops.
std::string_view pause_question(int letra, double idioma);
int pause_question_last(double idioma);
