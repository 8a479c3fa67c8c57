#include "missions/mission38/alien_dispara.h"

#include "core/globals.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission38/agente.h"
#include "missions/mission38/disparo_alien.h"

void alien_dispara::create() {
    set_timer(0, kFirstShotSteps);
    // Its box is its lamp's light: walking into it is being seen.
    give_static_body(*this, /*sensor=*/true);
}

void alien_dispara::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this) && tocoagente != 0)
        game().create<disparo_alien>(x, y)->direccion = direcciondisparo;
    set_timer(0, kShotSteps);
}

void alien_dispara::step() {
    if (tocoagente == 0) return;
    anim_speed = kAnimSpeed;
    Globals& gl = G(*this);
    // Counted only in play: a pause must not bring the loss on, nor an escape just made be undone.
    if (!kit::play_runs(gl) || gl.ganar != 0) return;
    if (++perder >= kLossSteps) kit::raise_loss(gl);
}

void alien_dispara::contact(eng::Instance& other) {
    if (!other.is<agente>()) return;
    if (static_cast<agente&>(other).invisible == 0) {
        ++tocoagente;
        // Everything stands still for the instant it takes the guard to see him; the master
        // controller thaws it in its next step.
        G(*this).algo = kSightFreeze;
    }
    if (tocoagente > 0) anim_speed = kAnimSpeed;
}
