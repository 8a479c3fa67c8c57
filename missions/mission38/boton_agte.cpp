/*
 * Flips the shared door state when the agent touches the button; the doors read that state in
 * their own steps and move themselves.
 */
#include "missions/mission38/boton_agte.h"

#include "core/sound.h"
#include "engine/game.h"
#include "missions/mission38/agente.h"
#include "missions/mission38/entrada.h"
#include "missions/mission38/mission38_globals.h"

void boton_agte::timer(int index) {
    if (index == 0) mepuedetocar = 1;
    if (index == 1) M38(game()).temblar38 = 0;
}

void boton_agte::step() {
    if (game().exists<entrada>()) frame = M38(game()).estadopuerta == 0 ? kUpFrame : kDownFrame;
}

void boton_agte::contact(eng::Instance& other) {
    if (!other.is<agente>() || !game().exists<entrada>() || mepuedetocar != 1) return;
    Mission38Globals& m = M38(game());
    m.estadopuerta = m.estadopuerta == 0 ? 1 : 0;
    set_timer(0, kRestSteps);
    // The shake's 45 steps end within the 60 of rest, so one switch's timer cannot cut short the
    // next one's shake.
    set_timer(1, kShakeSteps);
    m.temblar38 = 1;
    play_sound(game(), "snd_abrepuerta");
    mepuedetocar = 0;
}
