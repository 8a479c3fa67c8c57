/*
 * Ties the mission's kind names to their classes, sprites, depths and animation speeds, and adds
 * the global block that holds `punteria`. A lower depth is drawn nearer the viewer.
 */
#include "missions/mission19/arma_cow1.h"
#include "missions/mission19/botell_cowb.h"
#include "missions/mission19/chispa.h"
#include "missions/mission19/cow1.h"
#include "missions/mission19/mira_normal.h"
#include "missions/mission19/mission19.h"
#include "missions/mission19/mission19_globals.h"
#include "missions/mission19/smb.h"
#include "missions/mission19/tambor1.h"
#include "missions/mission19/zona_mira.h"

void register_mission19(eng::KindRegistry& kinds) {
    // The one kind here that starts out animating: cow1 needs its cocking to run to the end to
    // reach the aimed frame, where it sets the speed to 0 itself.
    kinds.add<cow1>("cow1", {.sprite = "spr_cow1", .anim_speed = 0.2});
    // Under the cowboy's feet.
    kinds.add<smb>("smb", {.sprite = "spr_smb", .depth = 5, .anim_speed = 0});
    // The lowest depth of the mission, so the flash covers the cowboy and his gun.
    kinds.add<chispa>("chispa", {.sprite = "spr_chispa_cow1", .depth = -5, .anim_speed = 0});
    kinds.add<arma_cow1>("arma_cow1", {.sprite = "spr_arma_cow1", .anim_speed = 0});
    kinds.add<botell_cowb>("botell_cowb", {.sprite = "spr_botell_cowb", .anim_speed = 0});
    // Speed 0 because tambor1 sets its frame from the bullet count.
    kinds.add<tambor1>("tambor1", {.sprite = "spr_tambor1", .anim_speed = 0});
    // The gauge: the needle over the green zone over the yellow one.
    kinds.add<mira_normal>("mira_normal", {.sprite = "spr_mira_normal", .depth = -3, .anim_speed = 0});
    kinds.add<mira_verde>("mira_verde", {.sprite = "spr_mira_verde", .depth = -2, .anim_speed = 0});
    kinds.add<mira_amarillo>("mira_amarillo", {.sprite = "spr_mira_amarillo", .depth = -1, .anim_speed = 0});
}

void declare_mission19_globals(eng::GlobalTable& table) {
    // M19() finds this block by its type.
    table.add_block<Mission19Globals>();
}
