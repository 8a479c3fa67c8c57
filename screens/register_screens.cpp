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
    kinds.add<brindavo>("brindavo");
    kinds.add<play>("play");
    kinds.add<barracontrol>("barracontrol");
    kinds.add<snd>("snd");
    kinds.add<music>("music");
    kinds.add<share>("share");
    kinds.add<reset>("reset");
    kinds.add<x_exit>("x_exit");
    kinds.add<cuadro_vista>("cuadro_vista");
    kinds.add<luz_temp>("luz_temp");
    kinds.add<resetear>("resetear");
    kinds.add<resetno>("resetno");
    kinds.add<resetsi>("resetsi");
    kinds.add<ratear>("ratear");
    kinds.add<ratearsi>("ratearsi");
    kinds.add<ratearno>("ratearno");
    kinds.add<controlador_pol>("controlador_pol");
    kinds.add<checkbox>("checkbox");
    kinds.add<play_policy>("play_policy");
    kinds.add<terminos>("terminos");
    kinds.add<texto_politica>("texto_politica");
    kinds.add<linterna>("linterna");
}
