#include "missions/mission15/tirorojo.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission15/martian_layers_j15.h"

void tirorojo::create() {
    eng::BodyDef def;
    // Moved by setting its place, 18 units a step: its box and a ship's together are taller than
    // that and wider than a ship's 20 units a step, so no ship slips between two of its places.
    def.gravity_scale = 0;
    def.sensor = true;
    def.category = martian_layers_j15::kShot;
    def.mask = martian_layers_j15::kShip;
    set_body(game().physics().make_body(*this, def));
    play_sound(game(), "snd_disparoj6");
}

void tirorojo::step() {
    body().set_position(x, y - kRise);
    body().set_rotation(body().rotation() + kSpin);
    if (y < kGoneAbove) destroy();
}
