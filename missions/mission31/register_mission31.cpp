#include "missions/mission31/agente_nada.h"
#include "missions/mission31/limites_j31.h"
#include "missions/mission31/mission31.h"
#include "missions/mission31/pez31.h"
#include "missions/mission31/submarine.h"

void register_mission31(eng::KindRegistry& kinds) {
    // The agent draws the water's tint over everything behind him: he alone stays bright.
    kinds.add<agente_nada>("agente_nada", {.sprite = "spr_agente_nada", .depth = -1, .anim_speed = 0.1});
    // Fish are solid only for the test of a free place at the mouth of the stream.
    kinds.add<pez31_1>("pez31_1", {.sprite = "spr_pez31_1", .depth = 1, .anim_speed = 0, .solid = true});
    kinds.add<pez31_2, pez31_1>("pez31_2",
                                {.sprite = "spr_pez31_2", .depth = 1, .anim_speed = 0, .solid = true});
    kinds.add<pez31_3, pez31_1>("pez31_3",
                                {.sprite = "spr_pez31_3", .depth = 1, .anim_speed = 0, .solid = true});
    kinds.add<pez31_4, pez31_1>("pez31_4",
                                {.sprite = "spr_pez31_4", .depth = 1, .anim_speed = 0, .solid = true});
    kinds.add<pez31_5, pez31_1>("pez31_5",
                                {.sprite = "spr_pez31_5", .depth = 1, .anim_speed = 0, .solid = true});
    kinds.add<submarine>("submarine", {.sprite = "spr_submarine", .depth = 3, .anim_speed = 0.2});
    kinds.add<oleaje_j31, superficie>(
        "oleaje_j31", {.sprite = "spr_oleaje_j31", .depth = 2, .anim_speed = 0, .solid = true});
    kinds.add<fondo_marino_j31, superficie>(
        "fondo_marino_j31", {.sprite = "spr_fondo_marino_j31", .depth = 2, .anim_speed = 0, .solid = true});
}
