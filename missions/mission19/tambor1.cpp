/*
 * Loads the drum and then decides the mission: a win once no bottle stands, a loss if the last
 * bullet leaves one. cow1 takes bullets out of `balas` and fires only while `cargando` is 0.
 */
#include "missions/mission19/tambor1.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission19/botell_cowb.h"

namespace {
constexpr int kMission = 19;
}  // namespace

bool tambor1::bottle_standing() const {
    return game().exists<botell_cowb>();
}

void tambor1::step() {
    Globals& gl = G(*this);
    const double score = gl.puntajej[kMission];
    if (score < 10 && balas == 0 && cargando == 0) {
        set_timer(0, kLoadSteps);
        cargando = 1;
    }
    // Reads the frame set by the previous step, so firing opens one step after the sixth bullet
    // shows.
    if (shown_frame() == kFull) {
        cargando = 0;
        set_timer(0, 0);
    }
    frame = balas;
    if (balas == kFull) carga = 1;
    if (bottle_standing() && carga == 1 && balas == 0 && comprobar == 0) {
        set_timer(1, kLastShotSteps);
        comprobar = 1;
    }
    if (!bottle_standing() && carga == 1) kit::raise_win(gl);
    gl.puntajeparcial = gl.puntajej[kMission];
}

void tambor1::timer(int index) {
    if (index == 0) {
        // `carga` stays 1 after the first full load, so the timer restarted by an emptied drum
        // adds nothing.
        if (kit::play_runs(*this) && carga == 0 && balas < kFull) {
            play_sound(game(), "snd_cargacorto");
            ++balas;
        }
        set_timer(0, kLoadSteps);
    }
    // Checked again on expiry, since the last shot may have broken the last bottle meanwhile.
    if (index == 1 && bottle_standing() && carga == 1 && balas == 0) kit::raise_loss(G(*this));
}
