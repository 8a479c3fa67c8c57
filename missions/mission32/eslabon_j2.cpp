/*
 * Gives a chain link its light round body, passes its knocks on solids to the mace whose id is in
 * mazo, and scatters iron bits when the link goes.
 */
#include "missions/mission32/eslabon_j2.h"

#include <string_view>

#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"
#include "missions/mission32/mazasc.h"

namespace {
constexpr std::string_view kIronBits[] = {"spr_part_grisoscuro", "spr_part_negra"};
}  // namespace

void eslabon_j2::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(kRadius)};
    def.mass = kMassKg;
    def.restitution = 0.2;
    def.friction = 0.4;
    def.linear_damping = 0.3;
    def.angular_damping = 0.3;
    def.category = kCategory;
    set_body(game().physics().make_body(*this, def));
}

void eslabon_j2::contact(eng::Instance& other) {
    if (!other.is<solido>()) return;
    // The lookup can come back empty, as when the mace has gone before its link; the knock is then
    // dropped.
    if (auto* mace = static_cast<mazasc*>(game().find_id(mazo))) mace->knock();
}

void eslabon_j2::removal() {
    kit::burst<particulas>(*this, 20,
                           [](particulas& p) { p.set_sprite(&kit::pick_sprite(p.game(), kIronBits)); });
}
