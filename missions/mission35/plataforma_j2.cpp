/*
 * Slides a raft sideways between two markers, easing its speed by a fixed amount a step. The
 * subclasses supply the first direction and tell which marker turns it; turn_at() keeps the result
 * in reversa, which the next step reads.
 */
#include "missions/mission35/plataforma_j2.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission35/sensores_j35.h"

void plataforma_j2::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Kinematic;
    def.friction = 0.8;
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
}

void plataforma_j2::step() {
    if (!moves_while_frozen() && !kit::play_runs(*this)) return;
    // For the statue's raft heading() is -1: with reversa 0 out is -1 and it goes left, with
    // reversa 1 out is 1.
    const double out = heading() * (reversa == 0 ? 1 : -1);
    const double vx = std::clamp(body().vx() + out * kSpeedUp, -kTopSpeed, kTopSpeed);
    body().set_velocity(vx, 0);
    anim_speed = game().rng().range(0.1, 0.3);
    // Kinematic bodies never touch static markers, so the turn is told by box distance.
    for (eng::Instance* marker : game().all<sensor_j35>())
        if (distance_to(*marker) == 0) turn_at(*marker);
}

void plataforma_j2::contact(eng::Instance& other) {
    turn_at(other);
}

void plataforma_j2::turn_at(const eng::Instance& marker) {
    // Sets the direction instead of flipping it, so the raft can overlap a marker for several
    // steps while it slows and still turn once.
    if (is_far_end(marker)) reversa = 1;
    if (is_near_end(marker)) reversa = 0;
}

bool plataforma1j2::is_far_end(const eng::Instance& i) const {
    return i.is<sensor2j2>();
}
bool plataforma1j2::is_near_end(const eng::Instance& i) const {
    return i.is<sensor1j2>();
}
bool plataforma2j2::is_far_end(const eng::Instance& i) const {
    return i.is<sensor4j2>();
}
bool plataforma2j2::is_near_end(const eng::Instance& i) const {
    return i.is<sensor3j2>();
}
