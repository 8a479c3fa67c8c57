#include "missions/mission27/ninja_27.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"

namespace {
// His body is the box of his sprite; nothing pulls him, the game moves him by position.
constexpr double kMassKg = 0.05;
// He leans into his dash, less than the path's 45 degrees so that he still reads as running.
constexpr double kLean = 28;
constexpr double kTrailAlpha[] = {0.3, 0.18, 0.08};
}  // namespace

void ninja_27::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.friction = 0;
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
    body().set_velocity(0, 0);
}

void ninja_27::dash() {
    for (int i = int(trail_.size()) - 1; i > 0; --i) trail_[i] = trail_[i - 1];
    trail_[0] = {x, y};
    if (trail_size_ < int(trail_.size())) ++trail_size_;
    body().set_position(x + kStride, y + (sentido == kUpRight ? -kStride : kStride));
}

void ninja_27::keep_score() {
    Globals& gl = G(*this);
    // The lamps show the score of the step before, so the win can come while they still show 9.
    gl.puntajeparcial = gl.puntajej[kMission];
    gl.puntajej[kMission] = std::round(distance_to_point(0, y) / kUnitsPerPoint);
    if (gl.puntajej[kMission] >= 10) kit::raise_win(gl);
}

void ninja_27::step() {
    if (kit::play_runs(*this) && empezar == 1) {
        if (sentido == kStopped) {
            anim_speed = 0;
            body().set_velocity(0, 0);
        } else {
            anim_speed = kRunAnim;
            dash();
        }
    } else {
        anim_speed = 0;
    }
    keep_score();
}

void ninja_27::contact(eng::Instance& other) {
    if (!other.is<solido>() || sentido == kStopped) return;
    alpha = 0.5;
    play_sound(game(), "snd_muertej8");
    kit::raise_loss(G(*this));
    sentido = kStopped;
    body().set_velocity(0, 0);
}

void ninja_27::touch_press() {
    if (!kit::play_runs(*this)) return;
    if (sentido == kUpRight)
        sentido = kDownRight;
    else if (sentido == kDownRight)
        sentido = kUpRight;
    body().set_velocity(0, 0);
    play_sound(game(), "snd_click");
    empezar = 1;
    set_sprite("spr_ninja27");
}

void ninja_27::draw(eng::Canvas& c) {
    if (empezar == 0) {  // ready at the start, hand on the sword
        draw_self(c);
        return;
    }
    const double lean = sentido == kUpRight ? kLean : sentido == kDownRight ? -kLean : 0;
    if (sentido != kStopped)
        for (int i = trail_size_ - 1; i >= 0; --i)
            c.sprite(*sprite, shown_frame(), trail_[i][0], trail_[i][1], xscale, yscale, lean, tint,
                     kTrailAlpha[i]);
    c.sprite(*sprite, shown_frame(), x, y, xscale, yscale, lean, tint, alpha);
}
