#include "missions/mission02/suelo_j2.h"

#include "engine/game.h"
#include "engine/physics.h"

namespace {
// The surface of spr_suelo_j2, from its top-left corner: the hill falls from the left edge to its
// foot, then the ground runs flat past the right edge, so that a log rolls on until the end sensor
// takes it. The hill and the flat are two pieces because together they are not convex.
constexpr double kHillTopY = 10;
constexpr double kFootX = 560;
constexpr double kGroundY = 220;
constexpr double kFlatEndX = 1400;
constexpr double kBottomY = 340;
}  // namespace

void suelo_j2::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.friction = 0.8;
    def.shapes = {
        eng::Shape::polygon({{0, kHillTopY}, {kFootX, kGroundY}, {kFootX, kBottomY}, {0, kBottomY}}),
        eng::Shape::polygon(
            {{kFootX, kGroundY}, {kFlatEndX, kGroundY}, {kFlatEndX, kBottomY}, {kFootX, kBottomY}}),
    };
    set_body(game().physics().make_body(*this, def));
}
