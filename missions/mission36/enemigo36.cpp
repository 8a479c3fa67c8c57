/*
 * Walks a monster to the left until a sword's contact scores 2 points and removes it, or it passes
 * the left limit and the mission is lost.
 */
#include "missions/mission36/enemigo36.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/animated_effects.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission36/capas_j36.h"
#include "missions/mission36/espada1j4.h"

void enemigo36::create() {
    eng::BodyDef def;
    // A sensor moved by setting its place: the sword that kills it flies on undeflected.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.sensor = true;
    def.category = capas_j36::kMonster;
    // The sword names kMonster in its own mask in return; change the two together.
    def.mask = capas_j36::kSword;
    set_body(game().physics().make_body(*this, def));
}

void enemigo36::step() {
    if (kit::play_runs(*this)) body().set_position(x - kWalk, y);
    // Strictly below the limit: at 3 units a step, a monster at -30 is still in and one at -33
    // loses.
    if (x < kGotPast) {
        play_sound(game(), "snd_error");
        kit::raise_loss(G(*this));
        destroy();
    }
}

void enemigo36::contact(eng::Instance& other) {
    if (!other.is<espada1j4>()) return;
    game().create<humo_mesa>(x, y);
    play_sound(game(), "snd_enelblancoj2");
    G(*this).puntajej[36] += 2;
    destroy();
}

void enemigo36::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y + kFeet, {.scale = 0.9});
    draw_self(c);
}
