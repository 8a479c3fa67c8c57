#include "missions/mission02/lenador.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission02/troncoj2.h"

namespace {
// With the scene's gravity, this weight lets the game's jump lift his feet about 160 units, twice a
// log's height, and bring him down again within three quarters of a second: a log a second behind
// the last one can still be jumped.
constexpr double kMassKg = 1.7;
}  // namespace

void lenador::create() {
    eng::PhysicsWorld& world = game().physics();
    eng::BodyDef def;
    def.mass = kMassKg;
    def.friction = 0.5;
    def.restitution = 0;  // he lands, he does not bounce back into the air
    def.linear_damping = 0;
    set_body(world.make_body(*this, def));

    ancla_lenador* anchor = game().create<ancla_lenador>(x, y + kAnchorDrop);
    anchor_id_ = anchor->id();
    eng::PrismaticDef slider;
    slider.ax = x;
    slider.ay = y;
    slider.axis_x = 0;
    slider.axis_y = -100;
    slider.collide_connected = true;
    world.prismatic(anchor->body(), body(), slider);
}

void lenador::timer(int index) {
    if (index == 0) set_sprite("spr_jugador1j3");
}

void lenador::step() {
    Globals& gl = G(*this);
    if (!kit::play_runs(gl)) {
        anim_speed = 0;
        return;
    }
    const eng::Instance* anchor = game().find_id(anchor_id_);
    if (!anchor) return;
    const double gap = distance_to(*anchor);
    tocando = gap <= 2 ? 1 : 0;
    if (gap > 0 && gl.perder != 1 && gl.ganar != 1 && gl.tuto != 1) {
        anim_speed = 0.4;
    } else {
        anim_speed = 0;
        frame = 0;
    }
    kit::keep_score(gl, 2);
}

void lenador::contact(eng::Instance& other) {
    if (!other.is<troncoj2>()) return;
    set_sprite("spr_jugador1j3dano");
    set_timer(0, 4);
}

void lenador::touch_press() {
    if (!kit::play_runs(*this) || tocando != 1) return;
    play_sound(game(), "snd_saltar");
    body().apply_impulse(x, y, 0, -kJumpImpulse);
}
