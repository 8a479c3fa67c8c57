/*
 * Walks the gunner between two beacons and drives the mission's traffic. Two timers that rearm
 * themselves launch ships and stars at random intervals, while each step moves him, checks the
 * score and looks for a beacon. His direction lives in sentido, which both the contact handler and
 * the distance check set, so either one is enough to turn him. A press fires only when no other
 * shot exists.
 */
#include "missions/mission15/p1j4_2_new.h"

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/debris_body.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission15/estrellasss.h"
#include "missions/mission15/limites_j15.h"
#include "missions/mission15/martian.h"
#include "missions/mission15/martian_layers_j15.h"
#include "missions/mission15/tirorojo.h"

namespace {
constexpr int kShipTimer = 0, kStarTimer = 1;
constexpr double kStarTop = 0, kStarBottom = 600;
}  // namespace

void p1j4_2_new::create() {
    eng::BodyDef def;
    // Dynamic without gravity, moved by setting his place: only a dynamic body meets the beacons.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.friction = 0;
    // Collides with everything except ships, shots and debris, so his own shot and falling pieces
    // cannot disturb his walk.
    def.mask =
        uint16_t(0xFFFF & ~(martian_layers_j15::kShip | martian_layers_j15::kShot | kit::kDebrisCategory));
    set_body(game().physics().make_body(*this, def));
    set_timer(kShipTimer, 50);
    set_timer(kStarTimer, 20);
}

void p1j4_2_new::timer(int index) {
    eng::Random& rng = game().rng();
    if (index == kShipTimer) {
        if (kit::play_runs(*this)) game().create<martian>(kShipStartX, kShipLane);
        // Rearmed even when play is frozen and no ship was made; otherwise one firing during a
        // freeze would end the launches for good.
        set_timer(kShipTimer, rng.range(10, 90));
    } else if (index == kStarTimer) {
        if (kit::play_runs(*this)) game().create<estrellasss>(kStarStartX, rng.range(kStarTop, kStarBottom));
        set_timer(kStarTimer, rng.range(5, 50));
    }
}

void p1j4_2_new::step() {
    if (kit::play_runs(*this)) {
        // He moves by position alone, so any speed left by a collision is cleared before it can
        // add to the walk.
        body().set_velocity(0, 0);
        body().set_position(sentido == 1 ? x + kWalk : x - kWalk, y);
        // Mirrors the sprite to face the way he walks.
        xscale = sentido == 1 ? 1 : -1;
    }
    kit::keep_score(G(*this), 15);
    turn_at_the_beacons();
}

// Also when his box only just meets a beacon's, which the solver does not count as a touch.
void p1j4_2_new::turn_at_the_beacons() {
    auto* right = game().first<limite_derecho_new>();
    auto* left = game().first<limite_izquierdo_new>();
    if (!right || !left) return;
    // Sets a fixed direction instead of flipping it, so several steps spent touching the same
    // beacon still send him the one way.
    if (distance_to(*right) == 0) sentido = 0;
    if (distance_to(*left) == 0) sentido = 1;
}

void p1j4_2_new::contact(eng::Instance& other) {
    if (other.is<limite_izquierdo_new>()) {
        sentido = 1;
    } else if (other.is<limite_derecho_new>()) {
        sentido = 0;
    }
}

void p1j4_2_new::touch_press() {
    // A missed shot blocks the next until it has left the sky, so firing early costs time.
    if (!kit::play_runs(*this) || game().exists<tirorojo>()) return;
    game().create<tirorojo>(x, y - kMuzzle);
}
