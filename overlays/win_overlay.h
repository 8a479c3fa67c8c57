#pragma once
// What comes down when a mission is won: a typed praise over the frozen mission and the `games`
// button, the way back to the hub that hands the win over. The lose overlay shares the button.
#include <span>
#include <string_view>

#include "overlays/drop_panel.h"
#include "overlays/screen_button.h"
#include "overlays/typewriter.h"

class win : public drop_panel, public Typewriter {
public:
    int frase = 0;  // index of the praise typed

    void create() override;
    void timer(int k) override;
    void step() override;
    void draw_screen(eng::Canvas& c) override;
};

class games : public screen_button {
public:
    void create() override;
    void step() override;

protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "MENÚ" : "GAMES"; }
};

// The praise phrases in the language of the global idioma (0 Spanish), by index.
std::span<const char* const> praise_phrases(double idioma);

// Shared by the win and lose overlays: on Android an advertisement follows half a second after
// the panel comes down, if one is ready.
void schedule_advertisement(eng::Instance& overlay, int timer);
void show_advertisement_if_ready(eng::Game& g);
