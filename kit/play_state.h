#pragma once
// "Is play running": the freeze sum `algo` is 0. Every mission kind asks it before it moves,
// pushes, scores or listens to a press, so that the briefing, the pause dialog and the win and
// lose overlays hold the mission still.
#include "core/globals.h"
#include "engine/game.h"

namespace kit {

inline bool play_runs(const Globals& gl) {
    return gl.algo == 0;
}
inline bool play_runs(const eng::Instance& i) {
    return play_runs(G(i));
}
inline bool play_runs(eng::Game& g) {
    return play_runs(G(g));
}

}  // namespace kit
