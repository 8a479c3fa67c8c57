/*
 * Adds the overlay classes to the kind registry, each under its own class name, with default
 * sprite, depth and animation speed where given. The depths fix the layering, a lower number lying
 * over a higher one: mission buttons at -50, panels at -100 and the panels' buttons at -101. A new
 * panel or button has to keep to these steps to be seen in the right order.
 */
#include "overlays/register_overlays.h"

#include "overlays/animacion_escribir_win.h"
#include "overlays/briefing.h"
#include "overlays/confirm_panels.h"
#include "overlays/lose_overlay.h"
#include "overlays/mission_buttons.h"
#include "overlays/pause_dialog.h"
#include "overlays/typewriter_ex.h"
#include "overlays/win_overlay.h"

namespace {

// A panel's button: over its panel, its frame chosen by language, not animated.
eng::KindDefaults kButton(const char* sprite) {
    // The games button, for one, sets its frame once in create; a running animation would move it
    // off that frame.
    return {.sprite = sprite, .depth = -101, .anim_speed = 0};
}

}  // namespace

void register_overlay_kinds(eng::KindRegistry& kinds) {
    kinds.add<titulo_tuto>("titulo_tuto", {.sprite = "spr_titulo_tuto", .depth = -101});
    kinds.add<explicativo>("explicativo", {.sprite = "spr_explicativo", .depth = -100});
    kinds.add<ok>("ok", {.sprite = "spr_ok", .depth = -101});
    // Panels rest under their buttons.
    kinds.add<win>("win", {.sprite = "spr_win", .depth = -100});
    kinds.add<games>("games", kButton("spr_games"));
    kinds.add<lose>("lose", {.sprite = "spr_lose", .depth = -100});
    kinds.add<tryagain>("tryagain", kButton("spr_tryagain"));
    kinds.add<que_quieres_hacer>("que_quieres_hacer", {.sprite = "spr_que_quieres_hacer", .depth = -100});
    kinds.add<restart_hacer>("restart_hacer", kButton("spr_restart_hacer"));
    kinds.add<resume_hacer>("resume_hacer", kButton("spr_resume_hacer"));
    kinds.add<exit_hacer>("exit_hacer", kButton("spr_exit_hacer"));
    // Two kinds on one sprite: boton_menu::step looks for go_menu by type, so they have to stay
    // distinct.
    kinds.add<restart>("restart", {.sprite = "spr_confirmar", .depth = -100});
    kinds.add<go_menu>("go_menu", {.sprite = "spr_confirmar", .depth = -100});
    kinds.add<yes>("yes", kButton("spr_yes"));
    kinds.add<no>("no", kButton("spr_no"));
    // Over the mission's own screen-space widgets, under every panel that comes down.
    kinds.add<boton_restart>("boton_restart", {.sprite = "spr_boton_pausa", .depth = -50, .anim_speed = 0});
    kinds.add<boton_menu>("boton_menu", {.sprite = "spr_boton_pausa", .depth = -50, .anim_speed = 0});
    // Needs no sprite, as it draws nothing but its text.
    kinds.add<TYPEWRITER_EX>("TYPEWRITER_EX");
    kinds.add<animacion_escribir_win>("animacion_escribir_win", {.sprite = "spr_animacion_escribir_win"});
}
