#include "missions/mission38/puerta_agte.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"
#include "missions/mission38/entrada.h"

void puerta_agte::create() {
    miy = y;
    eng::BodyDef def;
    // Moved by position and never pushed aside: it holds the agent back and shoves him if it
    // closes on him.
    def.type = eng::BodyDef::Type::Kinematic;
    set_body(game().physics().make_body(*this, def));
}

void puerta_agte::slide_toward(double target) {
    if (!game().exists<entrada>() || y == target) return;
    const double next = y < target ? std::min(y + kSpeed, target) : std::max(y - kSpeed, target);
    body().set_position(x, next);
}

void puerta_agte::draw(eng::Canvas& c) {
    // The doorway is where the door rests in state 0; whatever lies beyond it is inside the wall.
    const double half = sprite->height / 2.0;
    const double top = std::max(y, miy) - half, bottom = std::min(y, miy) + half;
    if (bottom <= top) return;
    const double sprite_top = y - sprite->yorigin;
    c.sprite_part(*sprite, shown_frame(), 0, top - sprite_top, sprite->width, bottom - top,
                  x - sprite->xorigin, top, 1, 1, tint, alpha);
}
