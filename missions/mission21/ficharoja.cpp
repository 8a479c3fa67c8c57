#include "missions/mission21/ficharoja.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "engine/types.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"

void ficharoja::touch_hold() {
    if (kit::play_runs(*this) && caer == 0 && speed() < kAtRest && fuerza < kFullCharge)
        fuerza += kChargeStep;
    rotar = 0;
}

void ficharoja::touch_release() {
    if (kit::play_runs(*this) && caer == 0 && fuerza > 0) {
        const double push = fuerza / kChargePerImpulse;
        body().apply_impulse(x, y, eng::lengthdir_x(push, rotacion), eng::lengthdir_y(push, rotacion));
    }
    fuerza = 0;
}

// The arrow turns in the step, after the physics, so that drawing only shows it: it turns while
// the token rests with no finger down, and a charge keeps it where it stopped.
void ficharoja::end_step() {
    if (!kit::play_runs(*this)) return;
    if (rotar == 1) rotacion = std::fmod(rotacion + kAimTurn, 360);
    if (speed() < kAtRest) rotar = fuerza > 0 ? 0 : 1;
}

void ficharoja::draw(eng::Canvas& c) {
    ficha_j21::draw(c);
    if (!kit::play_runs(*this) || caer == 1 || speed() >= kAtRest) return;
    c.sprite("spr_flechaj21", 0, x, y, 1, 1, rotacion);
    if (fuerza > 0)
        c.sprite("spr_flechaj21_2", int(std::lround(fuerza / kChargePerPowerFrame)), x, y, 1, 1, rotacion);
}

void ficharoja::fallen() {
    play_sound(game(), "snd_error");
    kit::raise_loss(G(*this));
}
