#include "missions/mission38/disparo_alien.h"

#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/play_state.h"

namespace {
constexpr double kDx[] = {1, 0, -1, 0}, kDy[] = {0, 1, 0, -1};
}

void disparo_alien::create() {
    if (kit::play_runs(*this)) play_sound(game(), "snd_balacactus");
    // Its life is set whatever the moment, so no shot is ever left flying for good.
    set_timer(0, kLifeSteps);
    eng::BodyDef def;
    def.gravity_scale = 0;
    def.sensor = true;
    def.shapes = {eng::Shape::circle(0)};
    set_body(game().physics().make_body(*this, def));
}

void disparo_alien::timer(int index) {
    if (index == 0) destroy();
}

void disparo_alien::step() {
    body().set_position(x + kDx[direccion & 3] * kSpeed, y + kDy[direccion & 3] * kSpeed);
    angle = -90.0 * (direccion & 3);
}

void disparo_alien::contact(eng::Instance& other) {
    // Stopped by the walls, so that a shot down one corridor never kills him in the next.
    if (other.is<solido>()) destroy();
}
