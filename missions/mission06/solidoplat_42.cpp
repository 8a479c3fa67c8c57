#include "missions/mission06/solidoplat_42.h"

#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission06/golf_course.h"

namespace {
// The left ramp's outline around its position, as its sprite draws it.
const std::vector<std::pair<double, double>> kRamp = {{-35, 18}, {-35, -10}, {-28, -18}, {35, 18}};
// Heavy beside a ball, so that no ball jostles what a platform carries.
constexpr double kDensity = 0.2;
}  // namespace

void pieza_plataforma_42::create() {
    eng::BodyDef def;
    if (sloped()) {
        std::vector<std::pair<double, double>> outline = kRamp;
        if (mirrored())
            for (auto& p : outline) p.first = -p.first;
        def.shapes = {eng::Shape::polygon(outline)};
    }
    def.density = kDensity;
    def.friction = 0.5;
    // The platform carries it; its own weight would only make it sag on the joint.
    def.gravity_scale = 0;
    def.group = golf::kPlatformPiecesGroup;
    set_body(game().physics().make_body(*this, def));
}
