#include "engine/game.h"
#include "missions/mission32/enemigo_j32.h"
#include "missions/mission32/eslabon_j2.h"
#include "missions/mission32/guerrero_2p1j2.h"
#include "missions/mission32/mazasc.h"
#include "missions/mission32/mazasc_inv.h"
#include "missions/mission32/mission32.h"

void register_mission32(eng::KindRegistry& kinds) {
    kinds.add<guerrero_2p1j2>("2p1j2", {.sprite = "spr_2p1j2", .anim_speed = guerrero_2p1j2::kAnimSpeed});
    // In front of him and of its own chain, whose links hang behind it.
    kinds.add<mazasc>("mazasc", {.sprite = "spr_mazasc", .depth = -2, .anim_speed = 0});
    kinds.add<eslabon_j2>("eslabon_j2", {.sprite = "spr_eslabon_j2", .depth = -1, .anim_speed = 0});
    // The copy is the mace's own size, never drawn.
    kinds.add<mazasc_inv>("mazasc_inv", {.sprite = "spr_mazasc", .anim_speed = 0});
    kinds.add<enemigo_j32>("enemigo_j32",
                           {.sprite = "spr_ene32_1", .depth = 1, .anim_speed = enemigo_j32::kAnimSpeed});
}

void room_juego32_creation(eng::Game& g) {
    // The first four monsters the scene lists wear the other four looks; the fifth keeps its own.
    static constexpr const char* kLooks[] = {"spr_ene32_2", "spr_ene32_3", "spr_ene32_4", "spr_ene32_5"};
    size_t placed = 0;
    for (enemigo_j32* monster : g.all<enemigo_j32>())
        if (placed < std::size(kLooks)) monster->set_sprite(kLooks[placed++]);
}
