#include "missions/mission07/jugador1j6.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/vertical_track.h"
#include "missions/mission07/proyectil1j6.h"
#include "missions/mission07/topes_j7.h"

namespace {
// Heavy beside his bullets (a twentieth of his weight each), so one that comes back knocks him
// about as little as a pebble would.
constexpr double kMassKg = 240;
constexpr int kHurtSteps = 5;
// The gauge floats over his hat.
constexpr double kGaugeDx = -20, kGaugeDy = -100;
}  // namespace

void jugador1j6::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.friction = 0;
    def.restitution = 0;
    // Dynamic without gravity, moved by setting his place: only a dynamic body meets the stops.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    set_timer(2, 2);
    set_timer(0, kReloadSteps);
}

void jugador1j6::ride_on_the_track() {
    // The slider holds on to the range's border behind him, a static body clear of his track, and
    // keeps him on his column, upright, whatever hits him.
    borde* fence = game().nearest<borde>(x, y);
    if (!fence) return;
    kit::hold_on_vertical_track(game().physics(), fence->body(), body(), x, y);
}

void jugador1j6::timer(int index) {
    switch (index) {
        case 0:
            if (kit::play_runs(*this)) {
                armado = 1;
                play_sound(game(), "snd_armado1j6");
            } else {
                set_timer(0, kReloadSteps);
            }
            break;
        case 1:
            set_sprite("spr_cow_boy_red");
            break;
        case 2:
            ride_on_the_track();
            break;
        default:
            break;
    }
}

void jugador1j6::step() {
    if (kit::play_runs(*this)) {
        anim_speed = kind().defaults.anim_speed;
        // He rides by being put in his next place; nothing that hits him keeps him moving.
        body().set_velocity(0, 0);
        body().set_position(x, direccion == 0 ? y - kRide : y + kRide);
    } else {
        anim_speed = 0;
    }
    // The gauge fills as the frames go by, frozen or not, and empties once the gun is loaded.
    if (armado == 0)
        subim = std::min(kGaugeFull, subim + kGaugeFill);
    else
        subim = 0;
    kit::keep_score(G(*this), 7);
}

void jugador1j6::contact(eng::Instance& other) {
    if (other.is<proyectil1j6>()) {
        set_sprite("spr_jugador1j6dano");
        set_timer(1, kHurtSteps);
    } else if (other.is<tope_arriba_j7>()) {
        direccion = 1;
    } else if (other.is<tope_abajo_j7>()) {
        direccion = 0;
    }
}

void jugador1j6::touch_press() {
    if (!kit::play_runs(*this)) return;
    if (armado == 0) {
        direccion = 1 - direccion;
    } else {
        fire();
    }
}

void jugador1j6::fire() {
    game().create<proyectil1j6>(x + kMuzzle, y);
    armado = 0;
    set_timer(0, kReloadSteps);
}

void jugador1j6::draw(eng::Canvas& c) {
    draw_self(c);
    if (armado == 0)
        c.sprite("spr_circularbar", int(std::lround(subim)), x + kGaugeDx, y + kGaugeDy);
    else
        c.sprite("sprite329", 0, x + kGaugeDx, y + kGaugeDy);
}
