#include "kit/mission_clocks.h"

#include <cmath>
#include <string>

#include "assets/palette.h"
#include "core/globals.h"
#include "engine/game.h"
#include "engine/render/canvas.h"
#include "kit/play_state.h"

namespace {
constexpr int kStepsPerTick = 60;
}  // namespace

void mission_clock::create() {
    tiempo = rules_.seconds;
    alpha = 0.5;
    set_timer(0, rules_.first_tick);
}

void mission_clock::timer(int index) {
    if (index != 0) return;
    const bool play_runs = kit::play_runs(*this);
    if (rules_.zero == ClockZero::late) {
        if (play_runs) {
            if (tiempo > 0)
                tiempo -= 1;
            else
                act_at_zero();
        }
    } else {
        if (play_runs && tiempo > 0 && may_count()) tiempo -= 1;
        if (tiempo == 0) act_at_zero();
    }
    // A tick that fell during a freeze is lost, not owed: the rhythm stays the scene's.
    set_timer(0, kStepsPerTick);
}

void mission_clock::act_at_zero() {
    Globals& gl = G(*this);
    // The freeze sum is only brought up to date in the master controller's step, so a tick can
    // still see play running just after the mission was decided. A survival clock must not win a
    // mission already lost, nor a clock lose one the player has just won.
    if (gl.ganar == 1 || gl.perder == 1) return;
    if (rules_.outcome == ClockOutcome::win)
        gl.ganar = 1;
    else
        gl.perder = 1;
}

namespace {
constexpr double kFaceRadius = 55;  // of spr_reloj's face, about its origin
}  // namespace

void mission_clock::draw_screen(eng::Canvas& c) {
    if (!kit::play_runs(*this)) return;  // hidden under every overlay
    // The clock keeps its half opacity, but over a backing of its own: half-seen on a green pitch or
    // a busy sky, its face and numbers would sink into whatever lies behind them.
    const double face = kFaceRadius * std::fabs(xscale);
    c.ring(x, y, face / 2, face, palette::white);
    c.ring(x, y, face, 3, palette::ink);
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    style.color = eng::kBlack;
    style.alpha = 0.5;
    c.text(eng::FontId::font0, x, y, std::to_string(int(tiempo)), style);
}
