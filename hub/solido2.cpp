/*
 * Gives the shelf an immovable body whose mask takes in every category but the blocks', so they
 * fall through it.
 */
#include "hub/solido2.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "hub/hub_layout.h"

void solido2::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.friction = 0.6;
    def.category = hub::kShelfCategory;
    def.mask = uint16_t(0xFFFF & ~hub::kBlockCategory);
    set_body(game().physics().make_body(*this, def));
}
