#include "missions/mission10/troncoj10.h"

#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/shadow.h"

void troncoj10::create() {
    give_static_body(*this, /*sensor=*/true);
    body().set_rotation(game().rng().range(0, 360));
}

void troncoj10::step() {
    if (quieto == 0) body().set_rotation(body().rotation() + kTurn);
}

void troncoj10::draw(eng::Canvas& c) {
    // The dark water it sits in, a little down and to the right of it, as the sun falls.
    kit::draw_shadow(c, x, y,
                     {.sprite = "spr_sombra_troncoj10", .dx = 5, .dy = 8, .scale = xscale, .angle = angle});
    draw_self(c);
}
