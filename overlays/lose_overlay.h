#pragma once
// What comes down when a mission is lost: a typed taunt over the frozen mission, `tryagain` to play
// it again at once, and the `games` button back to the hub.
#include <span>
#include <string_view>

#include "overlays/drop_panel.h"
#include "overlays/screen_button.h"
#include "overlays/typewriter.h"

class lose : public drop_panel, public Typewriter {
public:
    int frase = 0;  // index of the taunt typed
    // The buttons it brought; the game calls them `try` and `games`.
    int try_id = 0, games_id = 0;

    void create() override;
    void timer(int k) override;
    void step() override;
    void draw_screen(eng::Canvas& c) override;
};

// The taunts in the language of the global idioma (0 Spanish), by index.
std::span<const char* const> taunt_phrases(double idioma);

class tryagain : public screen_button {
public:
    void create() override;
    void step() override;

protected:
    void act() override;
    std::string_view label() const override { return spanish() ? "JUGAR" : "TRY AGAIN"; }
};
