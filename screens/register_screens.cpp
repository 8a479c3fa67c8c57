/*
 * Registers the front-screen classes with the engine, each under a text name and, where it needs
 * them, with a starting sprite, depth and animation speed. Fields left out of a braced list keep
 * the values KindDefaults gives them.
 */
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

namespace {

// A question panel's button: over its panel, not animated.
eng::KindDefaults kPanelButton(const char* sprite) {
    // One below the -100 of resetear and ratear, because a lower depth is drawn on top.
    return {.sprite = sprite, .depth = -101, .anim_speed = 0};
}

}  // namespace

void register_screen_kinds(eng::KindRegistry& kinds) {
    kinds.add<brindavo>("brindavo", {.sprite = "spr_brindavo", .anim_speed = 0});
    kinds.add<play>("play",
                    {.sprite = "spr_play", .depth = -2, .anim_speed = 0});  // its base overlaps the bar's rim
    // At -1 the bar covers the small buttons, which name no depth of their own, and play at -2
    // covers the bar.
    kinds.add<barracontrol>("barracontrol", {.sprite = "spr_barracontrol", .depth = -1, .anim_speed = 0});
    kinds.add<snd>("snd", {.sprite = "spr_snd", .anim_speed = 0});
    kinds.add<music>("music", {.sprite = "spr_music", .anim_speed = 0});
    kinds.add<share>("share", {.sprite = "spr_share", .anim_speed = 0});
    kinds.add<reset>("reset", {.sprite = "spr_reset", .anim_speed = 0});
    kinds.add<x_exit>("x_exit", {.sprite = "spr_x_exit", .anim_speed = 0});
    // Each picture's frame is set by the one before it, so the animation must not move it on.
    kinds.add<cuadro_vista>("cuadro_vista", {.sprite = "spr_cuadro_vista", .anim_speed = 0});
    kinds.add<luz_temp>("luz_temp", {.sprite = "spr_luz_temp", .anim_speed = 0});
    kinds.add<resetear>("resetear", {.sprite = "spr_resetear", .depth = -100});
    kinds.add<resetno>("resetno", kPanelButton("spr_no"));
    kinds.add<resetsi>("resetsi", kPanelButton("spr_yes"));
    kinds.add<ratear>("ratear", {.sprite = "spr_ratear", .depth = -100});
    kinds.add<ratearsi>("ratearsi", kPanelButton("spr_ratearsi"));
    kinds.add<ratearno>("ratearno", kPanelButton("spr_ratearno"));
    kinds.add<controlador_pol>("controlador_pol");
    // step copies politica into the frame of this kind and of play_policy, so both keep the
    // animation off.
    kinds.add<checkbox>("checkbox", {.sprite = "spr_checkbox", .anim_speed = 0});
    kinds.add<play_policy>("play_policy", {.sprite = "spr_play_policy", .anim_speed = 0});
    kinds.add<terminos>("terminos", {.sprite = "spr_terminos", .anim_speed = 0});
    // Needs no sprite, since its draw only writes text.
    kinds.add<texto_politica>("texto_politica");
    kinds.add<linterna>("linterna", {.sprite = "spr_linterna", .anim_speed = 0.3});
}
