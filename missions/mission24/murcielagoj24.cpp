#include "missions/mission24/murcielagoj24.h"

#include <algorithm>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission24/sensor_j24.h"

namespace {
// With the cave's gravity of 80 m/s² a beat from hovering lifts it some 70 units in 25 steps
// before it sinks again: one beat about every 25 steps holds it level, and a gap between pipes
// (190 units) leaves room for a beat too early or too late.
constexpr double kMassKg = 0.12;
constexpr double kAirDrag = 0.5;
// Its body is its round trunk: wingtips brushing a pipe's rim do not down it.
constexpr double kBodyRadius = 20;
}  // namespace

void murcielagoj24::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kAirDrag;
    def.fixed_rotation = true;
    def.shapes = {eng::Shape::circle(kBodyRadius)};
    def.active = false;
    set_body(game().physics().make_body(*this, def));
}

void murcielagoj24::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl) && choco == 0) {
        if (empezo == 0) {
            body().set_active(false);
            anim_speed = kHoverAnim;
        } else {
            body().set_active(true);
            body().set_position(x + kFlight, y);
        }
    }
    kit::keep_score(gl, 24);
}

void murcielagoj24::end_step() {
    follow_with_view();
}

void murcielagoj24::follow_with_view() {
    eng::View& v = game().view;
    v.x = std::clamp(x - kViewLead, 0.0, std::max(0.0, game().scene_width() - v.w));
}

void murcielagoj24::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<sensor_j24>()) {
        const double number = static_cast<sensor_j24&>(other).minumero;
        if (gl.puntajej[24] != number) {
            play_sound(game(), "snd_coin");
            gl.puntajej[24] = number;
        }
    } else if (other.is<solido>() && choco == 0) {
        // Two walls met in one step (a pipe's mouth and the floor) down it once.
        play_sound(game(), "snd_tocolenador");
        body().set_active(false);
        alpha = kDownedAlpha;
        choco = 1;
        kit::raise_loss(gl);
    }
}

void murcielagoj24::touch_press() {
    if (!kit::play_runs(*this) || choco == 1) return;
    empezo = 1;
    // Woken here rather than in the next step, which comes after the touches: the first beat
    // lifts it like every other.
    body().set_active(true);
    anim_speed = kBeatAnim;
    body().apply_impulse(x, y, 0, kFlapY);
    play_sound(game(), "snd_lanzarj2");
}

void murcielagoj24::animation_end() {
    if (empezo == 1) {
        anim_speed = 0;
        frame = 0;
    }
}
