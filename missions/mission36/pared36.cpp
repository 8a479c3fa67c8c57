/*
 * Gives a pillar a static sensor body that covers its box and the space above, meeting only the
 * swordsman and his sword.
 */
#include "missions/mission36/pared36.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission36/capas_j36.h"

void pared36::create() {
    const eng::Rect box = bbox();
    // Shapes are placed relative to the instance, so its position is taken off the box.
    const double top = box.t - kReachAbove - y, bottom = box.b - y;
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.sensor = true;
    def.category = capas_j36::kPillar;
    def.mask = capas_j36::kSwordsman | capas_j36::kSword;
    def.shapes = {eng::Shape::box(box.r - box.l, bottom - top, (box.l + box.r) / 2 - x, (top + bottom) / 2)};
    set_body(game().physics().make_body(*this, def));
}
