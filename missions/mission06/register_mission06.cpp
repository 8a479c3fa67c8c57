#include "missions/mission06/agua_42.h"
#include "missions/mission06/barra_42.h"
#include "missions/mission06/bolagolf_42.h"
#include "missions/mission06/goteo_42.h"
#include "missions/mission06/hoyo_42.h"
#include "missions/mission06/jugador1_j42.h"
#include "missions/mission06/mission06.h"
#include "missions/mission06/mission06_globals.h"
#include "missions/mission06/nube_42.h"
#include "missions/mission06/plataforma_42.h"
#include "missions/mission06/solidoplat_42.h"

void register_mission06(eng::KindRegistry& kinds) {
    kinds.add<jugador1_j42>("jugador1_j42", {.sprite = "spr_golf1_42", .depth = -2, .anim_speed = 0});
    kinds.add<bolagolf_42>("bolagolf_42", {.sprite = "spr_bolagolf_42", .depth = -3, .anim_speed = 0.2});
    // Every platform and what it carries is solid: the ball's bounce sound re-arms only once it is
    // clear of all of them, and of the tee's ground.
    kinds.add<plataforma_42>("plataforma_42", {.solid = true});
    kinds.add<plataforma1_42, plataforma_42>(
        "plataforma1_42", {.sprite = "spr_plataforma1_42", .anim_speed = 0, .solid = true});
    kinds.add<plataforma2_42, plataforma_42>(
        "plataforma2_42", {.sprite = "spr_plataforma2_42", .anim_speed = 0, .solid = true});
    kinds.add<plataforma3_42, plataforma_42>(
        "plataforma3_42", {.sprite = "spr_plataforma3_42", .anim_speed = 0, .solid = true});
    kinds.add<plataforma4_42, plataforma_42>(
        "plataforma4_42", {.sprite = "spr_plataforma4_42", .anim_speed = 0, .solid = true});
    kinds.add<plataforma5_42, plataforma_42>(
        "plataforma5_42", {.sprite = "spr_plataforma5_42", .anim_speed = 0, .solid = true});
    // Over the deck that carries them.
    kinds.add<pieza_plataforma_42>("pieza_plataforma_42", {.solid = true});
    kinds.add<solidoplat_42, pieza_plataforma_42>(
        "solidoplat_42", {.sprite = "spr_solidoplat_42", .depth = -1, .anim_speed = 0, .solid = true});
    kinds.add<solidoplat2_42, pieza_plataforma_42>(
        "solidoplat2_42", {.sprite = "spr_solidoplat2_42", .depth = -1, .anim_speed = 0, .solid = true});
    kinds.add<solidoplat3_42, pieza_plataforma_42>(
        "solidoplat3_42", {.sprite = "spr_solidoplat3_42", .depth = -1, .anim_speed = 0, .solid = true});
    kinds.add<hoyo_42>("hoyo_42", {.sprite = "spr_hoyo_42", .depth = -1, .anim_speed = 0});
    kinds.add<nube_42>("nube_42", {.sprite = "spr_nube_42", .anim_speed = 0});
    // Above the water, which takes them as they meet it.
    kinds.add<goteo_42>("goteo_42",
                        {.sprite = "spr_goteo_42", .depth = -12, .anim_speed = 0, .box_contacts = true});
    kinds.add<barra_42>("barra_42", {.sprite = "spr_barra_42", .anim_speed = 0});
    // Drawn over the platforms, which rise out of it.
    kinds.add<agua_42>("agua_42", {.sprite = "spr_agua_42", .depth = -10, .anim_speed = 0});
}

void declare_mission06_globals(eng::GlobalTable& table) {
    table.add_block<Mission06Globals>();
}

// The mission's globals last the whole run: a new visit starts with the ground still and no
// platform sinking.
void room_juego6_creation(eng::Game& g) {
    M6(g) = {};
}
