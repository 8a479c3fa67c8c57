#include "missions/mission20/avion1j11_new_new.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/physics.h"
#include "kit/play_state.h"
#include "kit/propeller.h"
#include "kit/rope_load.h"
#include "missions/mission20/tablaj11_new.h"

namespace {
// Tuned with the scene's gravity of 11 m/s²: a held finger climbs at once and picks up speed across,
// some 6.5 units a step after a second and a half; released, the plane glides on, losing a tenth of
// its speed every third of a second and sinking 1 to 3 units a step. A lap of the screen with a dip
// in the tank and a climb to the roof then takes about four seconds.
constexpr double kMassKg = 1;
constexpr double kAirDrag = 0.35;
// On the grass it slides rather than sticks, so a push takes it off again at once.
constexpr double kSkids = 0.1;
// From its first step on the propeller turns at least this fast, and faster with speed.
constexpr double kPropellerIdle = 0.2;
}  // namespace

void avion1j11_new_new::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kAirDrag;
    def.friction = kSkids;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    tabla = kit::hang_on_rope<tablaj11_new>(*this).id();
    set_timer(kit::kPropellerTimer, kit::kPropellerFirst);
}

void avion1j11_new_new::timer(int index) {
    if (index == kit::kPropellerTimer) kit::propeller_drone(*this, velocidadmotor);
}

void avion1j11_new_new::step() {
    kit::propeller_push(*this, avanzando);
    anim_speed = kPropellerIdle + std::hypot(body().vx(), body().vy()) / 5;
    velocidadmotor = kit::propeller_period(avanzando);
    body().set_rotation(0);
}

void avion1j11_new_new::touch_hold() {
    if (!kit::play_runs(*this)) return;
    avanzando = 1;
    caida = 0;
}

void avion1j11_new_new::touch_release() {
    // Whatever the freeze: a finger lifted while an overlay was up must not leave the motor
    // running once play resumes.
    avanzando = 0;
    caida = 1;
}

void avion1j11_new_new::outside_scene() {
    if (x <= game().scene_width()) return;
    auto& next = *game().create<avion1j11_new_new>(x - game().scene_width(), std::min(y, kLowestComeback));
    next.body().set_rotation(body().rotation());
    next.body().set_velocity(body().vx(), body().vy());
    next.angle = angle;
    next.caida = caida;
    next.disparando = disparando;
    // Its new bucket sets off at the plane's speed: left standing, the rope would snatch it and
    // jerk the plane back.
    if (eng::Instance* bucket = game().find_id(next.tabla))
        bucket->body().set_velocity(body().vx(), body().vy());
    destroy();
}

void avion1j11_new_new::draw(eng::Canvas& c) {
    draw_self(c);
    if (const eng::Instance* bucket = game().find_id(tabla)) kit::draw_rope(c, *this, *bucket);
}
