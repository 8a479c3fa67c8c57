#include "core/line.h"

#include "engine/game.h"
#include "engine/physics.h"

void line::create() {
    eng::BodyDef def;
    // Moved by hand and touched by nothing: other objects may test for it, never bounce off it.
    def.type = eng::BodyDef::Type::Kinematic;
    def.gravity_scale = 0;
    def.sensor = true;
    set_body(game().physics().make_body(*this, def));
}

void line::step() {
    eng::Random& rng = game().rng();
    y += rng.choose({-2.0, 2.0}) + velocidad;
    // The world may be paused; the body follows now, not at the next physics step.
    body().set_position(x, y);
    frame = rng.irange(0, 1);
    if (y > kBottom) {
        destroy();
        return;
    }
    zigzag = rng.round_of(5);
    set_sprite(zigzag == 1 ? "spr_line_zigzag" : "spr_line");
}

void line::removal() {
    game().create<line>(640, 0);
}
