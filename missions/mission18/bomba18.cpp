#include "missions/mission18/bomba18.h"

#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/animated_effects.h"
#include "kit/particle_sprites.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission18/doctor18.h"

namespace {
// Light, so that the one push of spin turns it about a third of a turn on its way down.
constexpr double kMassKg = 1;
// Its shadow shows from this height above the ground on.
constexpr double kShadowReach = 600;
constexpr kit::ShadowFade kShadowFade{
    .far_scale = 0.25, .near_scale = 0.7, .far_alpha = 0.1, .near_alpha = 0.6};
}  // namespace

void bomba18::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.shapes = {eng::Shape::circle(0)};
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
    body().apply_angular_impulse(game().rng().choose({kSpin, -kSpin}));
}

void bomba18::step() {
    if (!kit::play_runs(*this)) return;
    eng::Random& rng = game().rng();
    for (int k = 0; k < 2; ++k) {
        const double px = rng.range(x - kSparkSpread, x + kSparkSpread);
        const double py = rng.range(y - kSparkSpread, y + kSparkSpread);
        game().create<particulas_sinf_menor>(px, py)->set_sprite(
            &kit::pick_sprite(game(), kit::sprites::chispas));
    }
}

void bomba18::contact(eng::Instance& other) {
    if (!other.is<solido>()) return;
    game().create<explosion>(x, y);
    destroy();
}

void bomba18::draw(eng::Canvas& c) {
    // The ground is where the doctor stood at the start: thrown by a blast he is no floor.
    if (const doctor18* doctor = game().first<doctor18>()) {
        const double ground = doctor->bbox_at(doctor->xstart, doctor->ystart).b;
        if (bbox().b < ground)
            kit::draw_shadow(
                c, x, ground,
                kit::faded({.dy = 2}, kShadowFade, kit::nearness(ground - bbox().b, kShadowReach)));
    }
    draw_self(c);
}
