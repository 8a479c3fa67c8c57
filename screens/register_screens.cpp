#include "screens/register_screens.h"

#include "engine/game.h"
#include "screens/bar_buttons.h"
#include "screens/chase_lights.h"
#include "screens/linterna.h"
#include "screens/picture_strip.h"
#include "screens/play_button.h"
#include "screens/policy_controller.h"
#include "screens/policy_widgets.h"
#include "screens/rate_screen.h"
#include "screens/reset_screen.h"
#include "screens/title_and_bar.h"

void register_screen_kinds(eng::KindRegistry& kinds) {
    kinds.add<brindavo>("brindavo", {.sprite = "spr_brindavo", .anim_speed = 0});
    kinds.add<play>("play", {.depth = -2});  // its base overlaps the bar's rim
    kinds.add<barracontrol>("barracontrol", {.sprite = "spr_barracontrol", .depth = -1, .anim_speed = 0});
    kinds.add<snd>("snd");
    kinds.add<music>("music");
    kinds.add<share>("share");
    kinds.add<reset>("reset");
    kinds.add<x_exit>("x_exit");
    kinds.add<cuadro_vista>("cuadro_vista", {.sprite = "spr_cuadro_vista", .anim_speed = 0});
    kinds.add<luz_temp>("luz_temp", {.sprite = "spr_luz_temp", .anim_speed = 0});
    kinds.add<resetear>("resetear");
    kinds.add<resetno>("resetno");
    kinds.add<resetsi>("resetsi");
    kinds.add<ratear>("ratear");
    kinds.add<ratearsi>("ratearsi");
    kinds.add<ratearno>("ratearno");
    kinds.add<controlador_pol>("controlador_pol");
    kinds.add<checkbox>("checkbox", {.sprite = "spr_checkbox", .anim_speed = 0});
    kinds.add<play_policy>("play_policy", {.sprite = "spr_play_policy", .anim_speed = 0});
    kinds.add<terminos>("terminos", {.sprite = "spr_terminos", .anim_speed = 0});
    kinds.add<texto_politica>("texto_politica");
    kinds.add<linterna>("linterna", {.sprite = "spr_linterna", .anim_speed = 0.3});
}
