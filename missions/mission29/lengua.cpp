#include "missions/mission29/lengua.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission29/insecto_volador.h"

void lengua::create() {
    eng::BodyDef def;
    // A still sensor the shape of the drawn tongue: an insect is caught where the tongue is seen,
    // not anywhere in the wide square a slanted tongue's box would cover.
    def.type = eng::BodyDef::Type::Static;
    def.sensor = true;
    def.category = insect_layers_j29::kTongue;
    def.mask = insect_layers_j29::kInsect;
    set_body(game().physics().make_body(*this, def));
    set_timer(0, kOut);
    play_sound(game(), "snd_lanzarj2");
}

void lengua::timer(int index) {
    if (index == 0) destroy();
}
