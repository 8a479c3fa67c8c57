#include "missions/mission31/pez31.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "kit/play_state.h"
#include "missions/mission31/oval_body.h"

namespace {
// The tail beats faster the faster the fish swims.
constexpr double kFramesPerUnit = 1.0 / 20;
constexpr double kBodyOfBox = 0.85;
}  // namespace

void pez31_1::create() {
    // Moved by hand and felt only by the agent: a sensor, so two fish crossing never shove each
    // other off their line, and a fish that bites does not knock the agent about first.
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Kinematic;
    def.sensor = true;
    def.shapes = {oval_within_box(*this, kBodyOfBox)};
    set_body(game().physics().make_body(*this, def));
}

void pez31_1::step() {
    if (kit::play_runs(*this)) {
        body().set_position(x - velocidad, y);
        anim_speed = velocidad * kFramesPerUnit;
    } else {
        anim_speed = 0;
    }
    if (x < kGone) destroy();
}
