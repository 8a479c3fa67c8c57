#include "missions/mission23/lanza_j23.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "kit/play_state.h"

void lanza_j23::create() {
    // The game flies it by position; a sensor, so it finds the spider without shoving it. Dynamic,
    // since the world pairs nothing with a body that is not.
    eng::BodyDef def;
    def.sensor = true;
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    body().set_rotation(kTurn);
}

void lanza_j23::step() {
    if (kit::play_runs(*this)) body().set_position(x + kFlight, y);
}

void lanza_j23::outside_scene() {
    if (x > kGoneBeyond) destroy();
}
