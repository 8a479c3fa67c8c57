#include "missions/mission01/dibujador_juego1.h"

#include "engine/canvas.h"

namespace {
// Over the player, whose racket reaches up into the fence when he runs along it.
constexpr int kDepth = -5;
}  // namespace

void dibujador_juego1::create() {
    depth = kDepth;
}

void dibujador_juego1::draw(eng::Canvas& c) {
    c.sprite("spr_tribuna_j1", 0, 1280, 36, -1, 1);
}
