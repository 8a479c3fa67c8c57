#include "missions/mission21/ficha_j21.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission21/fichazul.h"
#include "missions/mission21/huecoj21.h"

namespace {
// Tuned at 0.1 m a unit and no gravity: a full charge (4 N·s) sends the 40 g token off at about
// 16.7 units a step, and the felt's steady brake stops it some 1150 units on, in a little over two
// seconds; the tokens knock almost as hard as billiard balls, so a straight hit hands the blue one
// nearly all the speed and leaves the red one where it struck.
constexpr double kMassKg = 0.04;
constexpr double kKnock = 0.9;
constexpr double kSlip = 0.05;
constexpr double kSpinDrag = 2;
// The scale 0.1 a step takes off drifts in doubles: the fifth step leaves 0.5000000000000001.
constexpr double kScaleSlack = 1e-9;
// Each step of the drop takes it this share of the way to the middle of the hole.
constexpr double kPullIn = 0.35;
}  // namespace

void ficha_j21::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    def.mass = kMassKg;
    def.restitution = kKnock;
    def.friction = kSlip;
    // The felt alone brakes it (see slide), steadily, so that it comes to a stop and may aim again.
    def.linear_damping = 0;
    def.angular_damping = kSpinDrag;
    def.gravity_scale = 0;
    def.bullet = true;
    set_body(game().physics().make_body(*this, def));
}

double ficha_j21::speed() const {
    return std::hypot(body().vx(), body().vy());
}

void ficha_j21::step() {
    bool blue_near = false;
    for (fichazul* other : game().all<fichazul>())
        if (other != this && other->distance_to_point(x, y) < kQuietWithin) blue_near = true;
    if (!blue_near) sonar = 1;
    if (caer == 1) {
        drop();
        return;
    }
    if (kit::play_runs(*this)) slide();
}

// Sliding friction, not air drag: the same loss every step, so a token stops for good instead of
// creeping on for seconds below the speed at which the red one may aim.
void ficha_j21::slide() {
    const double v = speed();
    if (v == 0) return;
    const double kept = v > kFeltBrake ? (v - kFeltBrake) / v : 0;
    body().set_velocity(body().vx() * kept, body().vy() * kept);
}

void ficha_j21::drop() {
    Globals& gl = G(*this);
    if (xscale > kGoneAtScale + kScaleSlack) {
        xscale -= kShrinkPerStep;
        alpha -= kShrinkPerStep;
        body().set_position(x + (hole_x_ - x) * kPullIn, y + (hole_y_ - y) * kPullIn);
    }
    yscale = xscale;
    // Once the mission is decided the overlay is coming: a token still dropping stays at the
    // bottom of its drop rather than score or lose a second time.
    if (xscale > kGoneAtScale + kScaleSlack || kit::decided(gl)) return;
    play_sound(game(), "snd_fichacae");
    fallen();
    destroy();
}

void ficha_j21::contact(eng::Instance& other) {
    if (caer == 1) return;
    if (other.is<huecoj21>()) {
        caer = 1;
        hole_x_ = other.x;
        hole_y_ = other.y;
        // Below the board now: it neither pushes nor is pushed, and it sinks under the tokens
        // that slide over the hole.
        body().set_velocity(0, 0);
        body().set_angular_velocity(0);
        body().set_active(false);
        depth = other.depth - 1;
        return;
    }
    if (other.is<fichazul>() && sonar == 1) {
        play_sound(game(), "snd_fichaficha");
        sonar = 0;
    }
}

void ficha_j21::draw(eng::Canvas& c) {
    if (caer == 0) kit::draw_shadow(c, x, y, {.sprite = "spr_sombra_ficha_j21", .dx = 3, .dy = 5});
    draw_self(c);
}
