/*
 * Registers the martian mission's kinds with their sprites and depths, which set what is drawn
 * over what.
 */
#include "missions/mission15/estrellasss.h"
#include "missions/mission15/limites_j15.h"
#include "missions/mission15/martian.h"
#include "missions/mission15/mission15.h"
#include "missions/mission15/p1j4_2_new.h"
#include "missions/mission15/tirorojo.h"

void register_mission15(eng::KindRegistry& kinds) {
    kinds.add<p1j4_2_new>("p1j4_2_new", {.sprite = "spr_p1j4_2_new", .anim_speed = 0});
    // In front of the ships it hits.
    kinds.add<tirorojo>("tirorojo", {.sprite = "spr_tirorojo", .depth = -1, .anim_speed = 0});
    // The blue sprite is only a starting value: create() picks red or blue at random and sets the
    // animation speed as well.
    kinds.add<martian>("martian", {.sprite = "spr_martian2"});
    // Far behind everything that plays.
    kinds.add<estrellasss>("estrellasss", {.sprite = "spr_estrellasss", .depth = 40, .anim_speed = 0});
    // Each beacon is a kind of its own, because the gunner tells by type which end he has reached.
    kinds.add<limite_izquierdo_new>("limite_izquierdo_new",
                                    {.sprite = "spr_limite_izquierdo_new", .anim_speed = 0});
    kinds.add<limite_derecho_new>("limite_derecho_new",
                                  {.sprite = "spr_limite_derecho_new", .anim_speed = 0});
}
