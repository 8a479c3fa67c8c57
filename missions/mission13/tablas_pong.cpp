/*
 * Gives each board a random colour and a static body, and lets only the ball break it. A hit
 * scores a point, throws chips and removes the board. The frame chosen at creation decides the
 * paint chip too, so sprite frames and chip list must keep the same order.
 */
#include "missions/mission13/tablas_pong.h"

#include <array>
#include <string_view>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/random.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"
#include "kit/shadow.h"
#include "missions/mission13/esferaj6.h"

namespace {
// One chip of paint per colour, in the order of the board's frames.
constexpr std::array<std::string_view, tablas_pong::kColours> kPaintChips = {
    "spr_pedazo_naranja_j13", "spr_pedazo_amarillo_j13", "spr_pedazo_verde_j13", "spr_pedazo_violeta_j13"};
}  // namespace

void tablas_pong::create() {
    frame = game().rng().irange(0, kColours - 1);
    give_static_body(*this);
}

void tablas_pong::contact(eng::Instance& other) {
    if (!other.is<esferaj6>()) return;
    eng::Game& g = game();
    play_sound(g, "snd_gota");
    // Only counted here; the paddle's step passes the score on to kit::keep_score.
    G(*this).puntajej[13] += 1;
    // Its own paint or bare wood, each a third of the pieces.
    const std::array<std::string_view, 3> pieces = {kPaintChips[shown_frame()], kit::sprites::astillas[0],
                                                    kit::sprites::astillas[1]};
    // Comes before destroy(), since the burst starts from this board. The lambda borrows g and
    // pieces, which live only until this method ends.
    kit::burst<particulasmaslentas>(
        *this, kChips, [&](particulasmaslentas& chip) { chip.set_sprite(&kit::pick_sprite(g, pieces)); });
    destroy();
}

void tablas_pong::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y,
                     {.sprite = "spr_sombra_tablas_pong", .dx = 6, .dy = 8, .angle = angle, .alpha = 0.35});
    draw_self(c);
}
