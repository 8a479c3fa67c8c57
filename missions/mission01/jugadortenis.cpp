#include "missions/mission01/jugadortenis.h"

#include "core/globals.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission01/bola_tenis.h"

void jugadortenis::create() {
    eng::BodyDef def;
    // Moved by hand, never pushed: the ball bounces off him as off a wall, and he needs no contact
    // with the fences or the sensor behind him.
    def.type = eng::BodyDef::Type::Kinematic;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    arriba = game().rng().choose({0, 1});
    body().set_velocity(0, body().vy());
}

void jugadortenis::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        // A press that came since he turned at a fence must not carry him on through it: rapid
        // taps there would otherwise walk him off the court.
        turn_at_fences();
        body().set_position(x, y + (arriba == 1 ? -kRunSpeed : kRunSpeed));
        yscale = arriba == 1 ? 1 : -1;
        turn_at_fences();
        if (!game().exists<bola_tenis>()) game().create<bola_tenis>(kServeX, kServeY);
        anim_speed = kind().defaults.anim_speed;
    } else {
        anim_speed = 0;
    }
    kit::keep_score(gl, 1);
}

void jugadortenis::turn_at_fences() {
    if (arriba == 1 && y < kTurnAbove)
        arriba = 0;
    else if (arriba == 0 && y > kTurnBelow)
        arriba = 1;
}

void jugadortenis::touch_press() {
    if (kit::play_runs(*this)) arriba = 1 - arriba;
}

void jugadortenis::draw(eng::Canvas& c) {
    // The art keeps his body 20 units behind his origin, on the side he runs from; these two
    // places keep the shadow 20 units below his body whichever way he faces.
    const double shadow_y = yscale > 0 ? y + 40 : y;
    kit::draw_shadow(c, x, shadow_y, {.angle = angle - 90, .alpha = 0.2});
    draw_self(c);
}
