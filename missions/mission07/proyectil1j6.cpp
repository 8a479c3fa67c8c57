#include "missions/mission07/proyectil1j6.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/debris_body.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "missions/mission07/barrilj6.h"
#include "missions/mission07/botellaj7.h"
#include "missions/mission07/cactusj6.h"
#include "missions/mission07/field_j7.h"
#include "missions/mission07/jugador1j6.h"
#include "missions/mission07/piedraj6.h"

namespace {
constexpr double kRadius = 5;
// Lively off a cactus (the cactus adds its own bounce), dead against a barrel's staves.
constexpr double kRestitution = 0.3;
constexpr double kSmokeSpread = 15;
}  // namespace

void proyectil1j6::create() {
    eng::PhysicsWorld& world = game().physics();
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(kRadius)};
    // The mass that makes the game's shot fly at cruising speed.
    def.mass = kShot / (kCruise * world.scale() * 60);
    def.friction = 0;
    def.restitution = kRestitution;
    def.linear_damping = 0;
    def.angular_damping = 0;
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.bullet = true;  // fast and small: it must not tunnel through a stone or a bottle
    def.category = field_j7::kBulletCategory;
    def.mask = uint16_t(0xFFFF & ~(field_j7::kBulletCategory | kit::kDebrisCategory));
    set_body(world.make_body(*this, def));
    body().apply_impulse(x, y, kShot, 0);
    play_sound(game(), "snd_disparoj6");
}

void proyectil1j6::step() {
    if (!kit::play_runs(*this)) return;
    const double vx = body().vx(), vy = body().vy();
    // Until the world moves it this step, its place is where the last step left it: its heading
    // comes from its velocity, which is the same course.
    if (vx != 0 || vy != 0) body().set_rotation(-eng::point_direction(0, 0, vx, vy));
    if (std::hypot(vx, vy) < kSlowest) {
        destroy();
        return;
    }
    eng::Random& rng = game().rng();
    for (int k = 0; k < 2; ++k) {
        auto* puff = game().create<particulas_sinf_menor>(rng.range(x - kSmokeSpread, x + kSmokeSpread),
                                                          rng.range(y - kSmokeSpread, y + kSmokeSpread));
        puff->set_sprite(&kit::pick_sprite(game(), kit::sprites::humos));
    }
}

void proyectil1j6::contact(eng::Instance& other) {
    if (other.is<botellaj7>()) {
        play_sound(game(), "snd_bottlebreak");
    } else if (other.is<piedraj6>()) {
        play_sound(game(), "snd_balaroca");
    } else if (other.is<cactusj6>()) {
        play_sound(game(), "snd_balacactus");
    } else if (other.is<barrilj6>()) {
        play_sound(game(), "snd_balabarril");
        body().set_velocity(body().vx() / kBarrelBrake, body().vy() / kBarrelBrake);
    } else if (other.is<jugador1j6>()) {
        play_sound(game(), "snd_impactoenblancoj6");
        Globals& gl = G(*this);
        if (gl.puntajej[7] > 0) gl.puntajej[7] -= 1;
        destroy();
    } else if (other.is<borde>()) {
        destroy();
    }
}

void proyectil1j6::removal() {
    field_j7::burst(*this, kit::sprites::chispas);
    play_sound(game(), "snd_balaexplotaj6");
}
