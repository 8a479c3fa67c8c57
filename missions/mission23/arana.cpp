#include "missions/mission23/arana.h"

#include <cmath>

#include "assets/palette.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/rope_load.h"
#include "missions/mission23/hilo_j23.h"
#include "missions/mission23/lanza_j23.h"

namespace {
// Tuned with the scene's gravity of 160 m/s²: held, the pull of 20 N lifts it at 3.5 units a step
// within a tenth of a second and at nearly 6 soon after; let go, it stops dead and sinks, its drag
// holding it at 3.3 units a step. The band of spears is crossed in well under a second going up
// and in a little over one going down: a spear seen coming in at the left edge can be dodged.
constexpr double kMassKg = 0.045;
constexpr double kAirDrag = 8;
}  // namespace

void arana::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kAirDrag;
    def.fixed_rotation = true;
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
    hilo_j23& top = *game().create<hilo_j23>(x, kThreadTop);
    hilo = top.id();
    kit::tie_on_rope(top, *this, kLowest - kThreadTop);
}

void arana::drift() {
    body().set_position(x + kDrift, y);
    if (eng::Instance* top = game().find_id(hilo)) top->body().set_position(x, kThreadTop);
}

void arana::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        drift();
        anim_speed = kind().defaults.anim_speed;
    } else {
        anim_speed = 0;
    }
    gl.puntajej[23] = std::round(distance_to_point(kStartX, y)) / kUnitsPerPoint;
    kit::keep_score(gl, 23);
}

void arana::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    // A spider already home, or already struck by another spear in this step, is not struck again.
    if (!other.is<lanza_j23>() || !kit::play_runs(gl) || kit::decided(gl)) return;
    play_sound(game(), "snd_muertej8");
    alpha = 0.5;
    kit::raise_loss(gl);
}

void arana::touch_hold() {
    // Pulled only while the world moves: a pull given to a frozen spider would wait in the body and
    // fling it up when play resumes.
    if (kit::play_runs(*this) && y > kCeiling) body().apply_force(x, y, 0, -kClimbPull);
}

void arana::touch_release() {
    body().set_velocity(body().vx(), 0);
}

void arana::draw(eng::Canvas& c) {
    c.line(x, y, x, kThreadTop, 2, palette::white);
    draw_self(c);
}
