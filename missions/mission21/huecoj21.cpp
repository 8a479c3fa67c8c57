/*
 * Sets up the hole as a fixed sensor and has the score of mission 21 checked at every step.
 */
#include "missions/mission21/huecoj21.h"

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"

void huecoj21::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.sensor = true;
    // 48 - 22 = 26 units.
    def.shapes = {eng::Shape::circle(kCatchRadius)};
    set_body(game().physics().make_body(*this, def));
}

void huecoj21::step() {
    kit::keep_score(G(*this), 21);
}
