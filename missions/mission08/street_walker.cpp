/*
 * Gives the street's walkers a shared sensor body and draws the shadow at their feet, sized from
 * the box of the sprite they currently show.
 */
#include "missions/mission08/street_walker.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "kit/shadow.h"

namespace {
constexpr double kShadowWidth = 100;   // of its sprite
constexpr double kShadowSpread = 0.8;  // of the walker's box width
}  // namespace

void give_walker_body(eng::Instance& walker) {
    eng::BodyDef def;
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.sensor = true;
    walker.set_body(walker.game().physics().make_body(walker, def));
}

void draw_street_shadow(eng::Canvas& c, const eng::Instance& walker) {
    const eng::Rect box = walker.bbox();
    // A box 50 wide gives a scale of 50 * 0.8 / 100 = 0.4, a shadow 40 wide.
    kit::draw_shadow(c, (box.l + box.r) / 2, box.b,
                     {.sprite = "spr_sombra_calle_j8",
                      .scale = box.width() * kShadowSpread / kShadowWidth,
                      .alpha = walker.alpha});
}
