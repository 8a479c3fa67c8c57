#include "missions/mission22/cohete_22.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/animated_effects.h"
#include "missions/mission22/armaduraj22.h"

void cohete_22::create() {
    xscale = yscale = kScale;
    eng::PhysicsWorld& world = game().physics();
    eng::BodyDef def;
    // It flies flat: no gravity, no drag, no spin.
    def.gravity_scale = 0;
    def.linear_damping = 0;
    def.fixed_rotation = true;
    def.friction = 0;
    def.restitution = 0;
    // The mass that makes the launch impulse give it its cruising speed.
    def.mass = -kLaunchX / (kCruise * world.scale() * eng::kStepsPerSecond);
    set_body(world.make_body(*this, def));
    body().apply_impulse(x, y, kLaunchX, kLaunchY);
}

void cohete_22::contact(eng::Instance& other) {
    if (!other.is<armaduraj22>()) return;
    play_sound(game(), "snd_dolor");
    destroy();
}

void cohete_22::removal() {
    if (x <= 0 || x >= eng::kScreenW || y <= 0 || y >= eng::kScreenH) return;
    play_sound(game(), "snd_explosion_8bit");
    game().create<explosion>(x, y);
}
