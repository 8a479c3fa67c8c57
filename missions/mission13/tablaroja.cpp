/*
 * Moves the paddle between its fixed heights: a press only changes the index, and the next step
 * puts the body at that place. The same step also hands the mission's score to the outcome check.
 */
#include "missions/mission13/tablaroja.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"

namespace {
constexpr int kLast = int(tablaroja::kPlaces.size()) - 1;
}

void tablaroja::create() {
    eng::BodyDef def;
    // Set in place, never pushed: the ball bounces off it as off a wall.
    def.type = eng::BodyDef::Type::Kinematic;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void tablaroja::step() {
    body().set_position(x, kPlaces[posicion]);
    kit::keep_score(G(*this), 13);
}

void tablaroja::touch_press() {
    if (!kit::play_runs(*this)) return;
    play_sound(game(), "snd_obst1");
    if (ida == 0) {
        if (posicion == kLast)
            ida = 1;
        else
            ++posicion;
    }
    // Not an else: at place 3 the block above only flips ida, and this one steps back to 2 within
    // the same press, so no press is lost. From the start, presses lead to 1, 2, 3, 2, 1, 0, 1.
    if (ida == 1) {
        if (posicion == 0) {
            posicion = 1;
            ida = 0;
        } else {
            --posicion;
        }
    }
}

void tablaroja::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y, {.sprite = "spr_sombra_tablaroja", .dx = 8, .dy = 10, .alpha = 0.35});
    draw_self(c);
}
