/*
 * Settles a mission first come, first served: a raised flag blocks the other, and a score that
 * reaches its goal wins through the same check.
 */
#include "kit/mission_outcome.h"

namespace kit {

void raise_win(Globals& gl) {
    if (gl.perder == 0) gl.ganar = 1;
}

void raise_loss(Globals& gl) {
    if (gl.ganar == 0) gl.perder = 1;
}

void keep_score(Globals& gl, int mission, double goal) {
    gl.puntajeparcial = gl.puntajej[mission];
    if (gl.puntajej[mission] >= goal) raise_win(gl);
}

}  // namespace kit
