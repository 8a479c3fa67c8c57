#pragma once
// How a mission is decided. A mission shows one overlay, never both: the second flag is raised
// only while the other is still 0, because the freeze sum catches up only in the master
// controller's next step and two rules (a timer and a collision, say) can both fire before then.
#include "core/globals.h"

namespace kit {

// Whether the mission is already won or lost.
inline bool decided(const Globals& gl) {
    return gl.ganar != 0 || gl.perder != 0;
}

// Raise `ganar` unless the mission is already lost; `perder` unless it is already won.
void raise_win(Globals& gl);
void raise_loss(Globals& gl);

// The score rule of a mission that counts to a goal: the lamps show mission N's score
// (`puntajeparcial` follows `puntajej[N]`), and reaching `goal` wins. Called in every step.
void keep_score(Globals& gl, int mission, double goal = 10);

}  // namespace kit
