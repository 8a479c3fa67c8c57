/*
 * Plays the player's side of the tug and what both sides share: the countdown, the rope joint, and
 * the drawing of both. Each step looks for the rival until the rope is made, then fades the
 * countdown and renews the score. Presses and releases act only while play runs and the countdown
 * allows the fight.
 */
#include "missions/mission37/jugador1j9.h"

#include <cmath>

#include "assets/palette.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/render/canvas.h"
#include "kit/battle_countdown.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission37/jugador2j9.h"
#include "missions/mission37/marca_j9.h"
#include "missions/mission37/mission37_globals.h"
#include "missions/mission37/tug_body.h"

void jugador1j9::create() {
    give_tug_body(*this);
    kit::start_countdown(M37(game()).battle);
    set_timer(0, 30);
}

void jugador1j9::timer(int index) {
    if (index == 0) kit::tick_countdown(*this, 0, M37(game()).battle);
}

bool jugador1j9::may_pull() const {
    return kit::play_runs(*this) && kit::fight_on(M37(game()).battle);
}

void jugador1j9::step() {
    eng::Game& g = game();
    // Tried in each step until the rival is found; pegados then keeps a second joint from being
    // made.
    if (pegados == 0) {
        if (eng::Instance* rival = g.first<jugador2j9>()) {
            // A rigid rope the length the two stand apart: whatever one pulls, the other follows.
            rope_ = g.physics().distance(body(), rival->body(),
                                         {.ax = x, .ay = y, .bx = rival->x, .by = rival->y});
            pegados = 1;
        }
    }
    kit::fade_countdown(alfa, M37(g).battle);
    Globals& gl = G(g);
    // The last step's score is saved before the next line overwrites it.
    gl.puntajeparcial = gl.puntajej[37];
    gl.puntajej[37] = score();
}

// Rounded to the nearest lamp: 110 units gives 10 - 5 = 5, and 10 units still gives 10.
double jugador1j9::score() const {
    return 10 - std::round(distance_to_point(0, y) / kScoreStep);
}

void jugador1j9::contact(eng::Instance& other) {
    if (other.is<marca_j9>()) kit::raise_loss(G(*this));
}

void jugador1j9::touch_press() {
    if (!may_pull()) return;
    frame = 0;
    anim_speed = 1;
}

// Only the moment of release is checked, so a press made during the countdown still pulls if let
// go after it.
void jugador1j9::touch_release() {
    if (!may_pull()) return;
    body().apply_impulse(x, y, kPull, 0);
    play_sound(game(), "snd_tirasogaj9");
}

void jugador1j9::animation_end() {
    anim_speed = 0;
    frame = 0;
}

void jugador1j9::draw(eng::Canvas& c) {
    // He leans back from the rope: his feet, and so his shadow, are behind his hands.
    kit::draw_shadow(c, x, y, {.sprite = "spr_sombra43", .dx = -42, .dy = 40, .alpha = 0.1});
    draw_self(c);
    eng::Game& g = game();
    if (eng::Instance* rival = g.first<jugador2j9>()) {
        // An ink edge keeps the white rope readable against the pale sky.
        c.line(x, y, rival->x, rival->y, kRopeWidth + 4, palette::ink);
        // Drawn second, 5 wide over 9, which leaves 2 units of ink on either side.
        c.line(x, y, rival->x, rival->y, kRopeWidth, palette::white);
    }
    kit::draw_countdown(c, M37(g).battle, alfa);
}
