#include "missions/mission40/automio.h"

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission40/road_shadow.h"
#include "missions/mission40/road_vehicle.h"

void automio::create() {
    eng::BodyDef def;
    // Dynamic, so that the roadside and the traffic, all moved by hand too, report their touch;
    // no gravity on a road seen from above, and it never spins.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void automio::step() {
    Globals& gl = G(*this);
    const bool runs = kit::play_runs(gl);
    if (runs) {
        body().set_velocity(0, 0);
        body().set_position(x + (direccion == 1 ? kSideSpeed : -kSideSpeed), y);
    }
    kit::keep_score(gl, 40);
    // The master controller restores the layers' recorded speeds earlier in the step; the scene
    // records 0, so this is what the road shows.
    for (int k = 0; k < kScrolledLayers; ++k) game().backgrounds[k].vspeed = runs ? kRoadScroll : 0;
}

void automio::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<road_vehicle>()) {
        kit::raise_loss(gl);
    } else if (other.is<solido>()) {
        play_sound(game(), "snd_muertej8");
        kit::raise_loss(gl);
    }
}

void automio::touch_press() {
    if (kit::play_runs(*this)) direccion = 1 - direccion;
}

void automio::draw(eng::Canvas& c) {
    draw_with_road_shadow(*this, c);
}
