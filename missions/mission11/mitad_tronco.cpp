#include "missions/mission11/mitad_tronco.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/debris_body.h"

namespace {
// With the scene's 30 m/s² at 0.1 m a unit, the top half's upward knock of 1 N·s lifts a 50 g
// half about 70 units before it falls, and a full twist of 5 N·m·s spins it some 9° a step.
constexpr double kMassKg = 0.05;
constexpr double kTopLift = -1, kBottomLift = 0;
constexpr double kMaxSideways = 1, kMaxTwist = 5;
}  // namespace

void mitad_tronco::knock(double lift) {
    eng::BodyDef def;
    def.mass = kMassKg;
    // Halves meet nothing: they would otherwise pile up on the stand under the next log.
    def.category = kit::kDebrisCategory;
    def.mask = 0;
    set_body(game().physics().make_body(*this, def));
    eng::Random& rng = game().rng();
    body().apply_impulse(x, y, rng.range(-kMaxSideways, kMaxSideways), lift);
    body().apply_angular_impulse(rng.range(-kMaxTwist, kMaxTwist));
}

void part1::create() {
    knock(kTopLift);
    play_sound(game(), "snd_roto");
}

void part2::create() {
    knock(kBottomLift);
}
