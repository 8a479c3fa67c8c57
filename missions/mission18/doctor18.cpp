/*
 * Walks the doctor by position while the screen is held and works out his score on each step of
 * play. Touching the sick man sets `llegue`, which step() reads to hold the score at 10; touching
 * a bomb raises the loss.
 */
#include "missions/mission18/doctor18.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/types.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission18/bomba18.h"
#include "missions/mission18/enfermo18.h"

void doctor18::create() {
    eng::BodyDef def;
    def.mass = 70;
    def.friction = 0.8;
    def.restitution = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void doctor18::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        // A distance of 349 scores 3 and 350 scores 4.
        gl.puntajej[18] = llegue == 0 ? std::round(distance_to_point(kStartX, y) / 100) : 10;
    } else {
        anim_speed = 0;
    }
    gl.puntajeparcial = gl.puntajej[18];
}

void doctor18::touch_hold() {
    if (!kit::play_runs(*this)) return;
    anim_speed = kWalkAnim;
    // Past the sick man there is room to walk on, but not out of the scene.
    const double stride = std::min(kWalkStep, eng::kScreenW - bbox().r);
    // With 4 units left to the scene's edge he moves 4 instead of 6; with none left he stays put.
    if (stride > 0) body().set_position(x + stride, y);
}

void doctor18::touch_release() {
    body().set_velocity(0, 0);
    anim_speed = 0;
}

void doctor18::contact(eng::Instance& other) {
    if (other.is<enfermo18>()) {
        llegue = 1;
    } else if (other.is<bomba18>()) {
        play_sound(game(), "snd_dolor");
        alpha = 0.5;
        kit::raise_loss(G(*this));
    }
}

void doctor18::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, bbox().b, {.dy = 2, .scale = 1.1, .alpha = 0.8});
    draw_self(c);
}
