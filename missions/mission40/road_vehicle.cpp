#include "missions/mission40/road_vehicle.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission40/automio.h"
#include "missions/mission40/road_shadow.h"

void road_vehicle::create() {
    frame = game().rng().choose(paint_frames());
    if (oncoming()) yscale = -1;
    make_body();
}

void road_vehicle::make_body() {
    eng::BodyDef def;
    // Dynamic like the player's car, so each meets the other and the roadside; nothing pulls
    // them anywhere but the hand that moves them.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void road_vehicle::step() {
    if (kit::play_runs(*this)) {
        body().set_velocity(0, 0);
        body().set_position(x, y + speed());
    }
    if (y > kGoneBelow) {
        destroy();
        return;
    }
    // Tested always, as the overtake counts even in the step the mission is decided.
    const automio* car = game().first<automio>();
    if (car && y > car->y) below_player();
}

void road_vehicle::draw(eng::Canvas& c) {
    draw_with_road_shadow(*this, c);
}
