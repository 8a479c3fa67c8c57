/*
 * Plays the rival on a repeating timer that alternates between bracing and pulling, with press
 * holding which comes next. The rope joint is made by the player's figure, so a pull here drags
 * him along too.
 */
#include "missions/mission37/jugador2j9.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/battle_countdown.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission37/marca_j9.h"
#include "missions/mission37/mission37_globals.h"
#include "missions/mission37/tug_body.h"

void jugador2j9::create() {
    give_tug_body(*this);
    set_timer(0, 30);
}

void jugador2j9::timer(int index) {
    if (index != 0) return;
    eng::Game& g = game();
    if (kit::play_runs(*this) && kit::fight_on(M37(g).battle)) {
        // He braces on one tick and pulls on the next.
        if (press == 0) {
            frame = 0;
            anim_speed = 1;
            press = 1;
        } else {
            body().apply_impulse(x, y, kPull, 0);
            play_sound(g, "snd_tirasoga2");
            press = 0;
        }
    }
    // Rearmed even when he may not pull, so that he is still ticking once the countdown ends.
    set_timer(0, g.rng().range(3, 6));
}

void jugador2j9::contact(eng::Instance& other) {
    // The rival on the mark is the player's win, the mirror of the loss in jugador1j9.
    if (other.is<marca_j9>()) kit::raise_win(G(*this));
}

void jugador2j9::animation_end() {
    anim_speed = 0;
    frame = 0;
}

void jugador2j9::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y, {.sprite = "spr_sombra43", .dx = 42, .dy = 40, .alpha = 0.1});
    draw_self(c);
}
