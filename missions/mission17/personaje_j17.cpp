#include "missions/mission17/personaje_j17.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "kit/shadow.h"

namespace {
constexpr double kShadowWidth = 100;  // of its sprite
}  // namespace

void personaje_j17::dress_and_walk_in(double& counter, Looks looks) {
    counter = next_look(counter);
    if (counter < kLooks) set_sprite(looks[size_t(counter) - 1]);
    velocidad = game().rng().range(kSlowest, kFastest);
    xscale = -kScale;
    yscale = kScale;
    eng::BodyDef def;
    // Upright and stepped along by hand, yet it stands on the ground and meets the door, so it is
    // dynamic; no friction, or the ground would drag at every step it is put forward.
    def.fixed_rotation = true;
    def.friction = 0;
    def.restitution = 0;
    def.mass = 60;
    set_body(game().physics().make_body(*this, def));
}

void personaje_j17::step() {
    if (!kit::play_runs(*this)) {
        anim_speed = 0;
        return;
    }
    anim_speed = kind().defaults.anim_speed;
    body().set_position(x - velocidad, y);
}

void personaje_j17::draw(eng::Canvas& c) {
    const eng::Rect box = bbox();
    kit::draw_shadow(c, (box.l + box.r) / 2, box.b,
                     {.sprite = "spr_sombra_j17", .scale = box.width() / kShadowWidth, .alpha = alpha});
    draw_self(c);
}
