#include "overlays/register_overlays.h"

#include "overlays/animacion_escribir_win.h"
#include "overlays/briefing.h"
#include "overlays/confirm_panels.h"
#include "overlays/lose_overlay.h"
#include "overlays/mission_buttons.h"
#include "overlays/pause_dialog.h"
#include "overlays/typewriter_ex.h"
#include "overlays/win_overlay.h"

void register_overlay_kinds(eng::KindRegistry& kinds) {
    kinds.add<titulo_tuto>("titulo_tuto", {.sprite = "spr_titulo_tuto", .depth = -101});
    kinds.add<explicativo>("explicativo", {.sprite = "spr_explicativo", .depth = -100});
    kinds.add<ok>("ok", {.sprite = "spr_ok", .depth = -101});
    kinds.add<win>("win");
    kinds.add<games>("games");
    kinds.add<lose>("lose");
    kinds.add<tryagain>("tryagain");
    kinds.add<que_quieres_hacer>("que_quieres_hacer");
    kinds.add<restart_hacer>("restart_hacer");
    kinds.add<resume_hacer>("resume_hacer");
    kinds.add<exit_hacer>("exit_hacer");
    kinds.add<restart>("restart");
    kinds.add<go_menu>("go_menu");
    kinds.add<yes>("yes");
    kinds.add<no>("no");
    // Over the mission's own screen-space widgets, under every panel that comes down.
    kinds.add<boton_restart>("boton_restart", {.sprite = "spr_boton_pausa", .depth = -50, .anim_speed = 0});
    kinds.add<boton_menu>("boton_menu", {.sprite = "spr_boton_pausa", .depth = -50, .anim_speed = 0});
    kinds.add<TYPEWRITER_EX>("TYPEWRITER_EX");
    kinds.add<animacion_escribir_win>("animacion_escribir_win", {.sprite = "spr_animacion_escribir_win"});
}
