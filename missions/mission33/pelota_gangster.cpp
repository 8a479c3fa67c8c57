#include "missions/mission33/pelota_gangster.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/sensor_perder_j1.h"
#include "kit/sound_once.h"
#include "missions/mission33/brazo_bas.h"

namespace {
enum Timer { kDropTimer = 0 };
constexpr int kMission = 33;
constexpr double kGoal = 10;
}  // namespace

void pelota_gangster::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    def.bullet = true;
    def.active = false;
    def.mass = 0.0015;
    def.restitution = 0.55;
    def.friction = 0.3;
    def.linear_damping = 0;
    set_body(game().physics().make_body(*this, def));
    set_timer(kDropTimer, kWaits);
}

void pelota_gangster::timer(int index) {
    if (index != kDropTimer) return;
    play_sound(game(), "snd_lanzarj2");
    body().set_active(true);
}

void pelota_gangster::step() {
    if (golpes >= kHitsToFade) reducir = 1;
    count_rest();
    if (reducir == 1) {
        alpha -= kFade;
        if (alpha <= 0) {
            destroy();
            return;
        }
    }
    if (body().active()) depth = kInPlayDepth;
    keep_score();
}

// A ball can come to rest where nothing counts its hits (on the arm, the gangster's hat, the
// chute): it would wait there for ever and no other ball would come. A ball that has not moved
// for a second fades like one that has hit five times.
void pelota_gangster::count_rest() {
    if (!body().active() || !kit::play_runs(*this)) return;
    const bool still = std::hypot(body().vx(), body().vy()) < kAtRest;
    still_for_ = still ? still_for_ + 1 : 0;
    if (still_for_ >= kRestsFor) reducir = 1;
}

void pelota_gangster::keep_score() {
    Globals& gl = G(*this);
    if (const sensor_perder_j1* bin = game().first<sensor_perder_j1>()) {
        const double d = distance_to(*bin);
        gl.puntajej[kMission] = d == 0 ? kGoal : kGoal - std::round(d / kScoreStep);
    }
    gl.puntajeparcial = gl.puntajej[kMission];
}

void pelota_gangster::contact(eng::Instance& other) {
    eng::Game& g = game();
    if (other.is<brazo_bas>()) {
        if (sonobrazo == 0) {
            play_sound(g, "snd_golpepelota");
            sonobrazo = 1;
        }
    } else if (other.is<sensor_perder_j1>()) {
        kit::raise_win(G(g));
    } else if (other.is<superficie>()) {
        if (kit::play_runs(g)) kit::play_if_quiet(g, "snd_palo");
        ++golpes;
    } else if (other.is<solido>()) {
        if (kit::play_runs(g)) kit::play_if_quiet(g, "snd_golpepelota");
        ++golpes;
    }
}
