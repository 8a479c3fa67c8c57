/*
 * Sweeps the needle between two x limits and turns its overlap with the zones into `punteria`,
 * which cow1 reads when it fires. One timer starts the movement and the other draws a new speed. A
 * step moves first and rates afterwards, so the value fits the needle's new place.
 */
#include "missions/mission19/mira_normal.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission19/mission19_globals.h"
#include "missions/mission19/zona_mira.h"

void mira_normal::create() {
    puntomenorx = x;
    puntomayorx = x + kSweep;
    M19(game()).punteria = 0;
    set_timer(0, kStillSteps);
    set_timer(1, kSpeedSteps);
}

void mira_normal::timer(int index) {
    if (index == 0) jugando = 1;
    if (index == 1) {
        velocidad = game().rng().choose({10.0, 12.0, 14.0, 16.0, 8.0});
        set_timer(1, kSpeedSteps);
    }
}

void mira_normal::step() {
    if (kit::play_runs(*this) && jugando == 1) sweep();
    write_punteria();
}

void mira_normal::sweep() {
    // Tested before the move, so the needle can overshoot a limit by less than one step's travel
    // before it turns.
    if (x <= puntomenorx) sentido = 1;
    if (x >= puntomayorx) sentido = 0;
    x += sentido == 1 ? velocidad : -velocidad;
}

void mira_normal::write_punteria() {
    // A zone that is gone counts as far away; a hidden one still counts, as it is still there.
    auto on = [this](const eng::Instance* zone) { return zone && distance_to(*zone) == 0; };
    const bool green = on(game().first<mira_verde>());
    const bool yellow = on(game().first<mira_amarillo>());
    // Green goes first: a needle touching both zones is worth 2.
    M19(game()).punteria = green ? 2 : yellow ? 1 : 0;
}
