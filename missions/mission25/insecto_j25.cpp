#include "missions/mission25/insecto_j25.h"

#include <cmath>
#include <numbers>

#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission25/circuloj25.h"
#include "missions/mission25/mano.h"

namespace {
enum Timer { kFadeTimer = 0 };

double any_speed(eng::Random& rng) {
    return rng.choose({-6.0, -4.0, -3.0, 3.0, 4.0, 6.0});
}
}  // namespace

void insecto_j25::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(body_radius())};
    def.gravity_scale = 0;
    def.fixed_rotation = true;  // it faces its run, set each step, and is never spun by a knock
    def.friction = 0;
    def.restitution = 0;
    def.linear_damping = 0;
    set_body(game().physics().make_body(*this, def));
    run_off_anywhere();
}

void insecto_j25::run_off_anywhere() {
    eng::Random& rng = game().rng();
    const double vx = any_speed(rng);
    body().set_velocity(vx, any_speed(rng));
}

void insecto_j25::step() {
    if (!kit::play_runs(*this)) {
        anim_speed = 0;
        return;
    }
    if (muerto == kAlive) face_the_run();
    meet_the_hand();
    if (muerto == kSquashed) squash();
    if (desaparecer == 1) {
        alpha -= kFade;
        if (alpha <= 0) destroy();
    }
}

void insecto_j25::face_the_run() {
    const double vx = body().vx(), vy = body().vy();
    if (vx == 0 && vy == 0) return;
    body().set_rotation(std::atan2(vy, vx) * 180 / std::numbers::pi);
    anim_speed = std::hypot(vx, vy) / kStride;
}

void insecto_j25::meet_the_hand() {
    const mano* hand = game().first<mano>();
    if (!hand) return;
    // In the step of the impact everything on the table is pinned under the blow.
    const bool impact = hand->striking();
    body().set_active(!impact);
    if (!impact) return;
    const circuloj25* target = game().first<circuloj25>();
    if (target && distance_to(*target) == 0) muerto = kSquashed;
}

void insecto_j25::squash() {
    body().set_velocity(0, 0);
    // A corpse stays where it fell: the living bounce off it but cannot shove it along.
    body().set_type(eng::BodyDef::Type::Static);
    anim_speed = 0;
    set_sprite(squashed_sprite());
    set_timer(kFadeTimer, kLiesFor);
    squashed();
    muerto = kDead;
}

void insecto_j25::timer(int index) {
    if (index == kFadeTimer) desaparecer = 1;
}

void insecto_j25::contact(eng::Instance& other) {
    if (muerto != kAlive) return;
    if (other.is<insecto_j25>() || other.is<solido>()) run_off_anywhere();
}
