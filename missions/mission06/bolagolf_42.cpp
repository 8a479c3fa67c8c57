#include "missions/mission06/bolagolf_42.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/play_state.h"
#include "missions/mission06/agua_42.h"
#include "missions/mission06/golf_course.h"
#include "missions/mission06/hoyo_42.h"
#include "missions/mission06/jugador1_j42.h"
#include "missions/mission06/mission06_globals.h"
#include "missions/mission06/plataforma_42.h"
#include "missions/mission06/solidoplat_42.h"

namespace {
// The strength runs 16 to 184, a span of 11.5 in shot speed: tuned with the scene's gravity so
// that 184 at 45° flies past the farthest platform and 16 only rolls the ball off the tee's lip.
// The push is applied at the scene's corner (0, 0), some 365 units from the tee, so every shot
// leaves with as much topspin as the solver allows; the air takes most of it within a second,
// and what is left when a weak shot lands runs the ball on, off the tee and into the water.
constexpr double kMassKg = 1.1e-4;
constexpr double kRestitution = 0.3;
constexpr double kFriction = 0.4;
constexpr double kAirDrag = 0.05;
constexpr double kSpinDrag = 3;
constexpr double kLeftBeyond = -100, kRightBeyond = 1380, kTopBeyond = -200, kBottomBeyond = 820;
// Dropping in: the hole takes a ball whose horizontal speed, after the hole's slowing, is this low.
constexpr double kHoleSlowing = 3, kDropSpeed = 4;
}  // namespace

bool bolagolf_42::next_ball_pending() const {
    return lanzada == 1 && (crear == 0 || timer_left(0) > 0);
}

void bolagolf_42::create() {
    if (jugador1_j42* golfer = game().first<jugador1_j42>()) {
        // He stands at the address for the ball to come: the swing still under way is cut short
        // rather than played on into a backswing nobody asked for.
        golfer->set_sprite("spr_golf1_42");
        golfer->frame = 0;
        golfer->anim_speed = 0;
    }
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    def.mass = kMassKg;
    def.restitution = kRestitution;
    def.friction = kFriction;
    def.linear_damping = kAirDrag;
    def.angular_damping = kSpinDrag;
    // Platforms carry their ramps as bodies of their own, which a fast ball must not pass through.
    def.bullet = true;
    set_body(game().physics().make_body(*this, def));
}

void bolagolf_42::timer(int index) {
    if (index != 0) return;
    // A shot ball orders the next one; should play be frozen just then, the order waits for play
    // instead of being lost (with no ball, only the clock could end the mission).
    if (!kit::play_runs(*this)) {
        set_timer(0, 1);
        return;
    }
    game().create<bolagolf_42>(golf::kTeeX, golf::kBallDropY);
}

void bolagolf_42::swing_aim() {
    if (rotar != 1) return;
    if (rotacionarco <= 0) rotacion = 1;
    if (rotacionarco >= kAimTop) rotacion = 0;
    rotacionarco += rotacion == 1 ? kAimStep : -kAimStep;
}

void bolagolf_42::shoot() {
    jugador1_j42& golfer = *game().first<jugador1_j42>();
    const double size = golfer.fuerza / kStrengthPerImpulse;
    body().apply_impulse(0, 0, eng::lengthdir_x(size, rotacionarco), eng::lengthdir_y(size, rotacionarco));
    golfer.set_sprite("spr_2golf1_42");
    golfer.frame = 0;
    golfer.anim_speed = 1;
    play_sound(game(), "snd_golf42_lanzar");
    lanzada = 1;
}

void bolagolf_42::step() {
    eng::Game& g = game();
    Globals& gl = G(g);
    if (kit::play_runs(gl)) {
        // A touch that began on a button is the button's alone.
        const eng::InputState& in = g.input();
        const bool pressed = in.pressed && !in.claimed, released = in.released && !in.claimed;
        swing_aim();
        if (pressed) rotar = 0;
        jugador1_j42* golfer = g.first<jugador1_j42>();
        if (released && golfer && lanzada == 0 && distance_to_point(golf::kTeeX, golf::kTeeY) <= golf::kOnTee)
            shoot();
        if (gl.puntajej[6] < golf::kHolesToWin && lanzada == 1 && crear == 0) {
            set_timer(0, kNextBallDelay);
            crear = 1;
        }
        if (golfer && lanzada == 0 && distance_to(*golfer) <= golf::kNearGolfer) {
            cerca = 1;
            if (pressed) golfer->anim_speed = 1;
        }
    }
    const double d = kSoundClearance;
    if (place_free(x - d, y) && place_free(x + d, y) && place_free(x, y - d) && place_free(x, y + d))
        puedosonar = 1;
    if (y < kTopBeyond || y > kBottomBeyond || x < kLeftBeyond || x > kRightBeyond) destroy();
}

void bolagolf_42::bounce_sound() {
    if (puedosonar == 1) play_sound(game(), "snd_golpebola42");
    puedosonar = 0;
}

void bolagolf_42::slow(double x_divisor, double y_divisor) {
    body().set_velocity(body().vx() / x_divisor, body().vy() / y_divisor);
}

void bolagolf_42::drop_into(hoyo_42& hole) {
    if (hole.entro != 0) return;
    slow(kHoleSlowing, 1);
    if (std::abs(body().vx()) > kDropSpeed) return;
    play_sound(game(), "snd_golf42_adentro");
    M6(game()).bajar = 1;
    G(*this).puntajej[6] += 1;
    hole.entro = 1;
    leaving_ = true;
    destroy();
}

// The six surfaces: the platform (A), its blocks (B), the tee's soft turf (C, the one without a
// sound), its two mirrored ramps (D, E) and the rock of the cliff (F).
void bolagolf_42::contact(eng::Instance& other) {
    if (leaving_) return;
    if (other.is<plataforma_42>()) {
        bounce_sound();
        slow(1.02, 1);
    } else if (other.is<solidoplat3_42>()) {
        bounce_sound();
    } else if (other.is<superficie>()) {
        // It softens a ball coming down on it. A ball just struck upward off the tee keeps its
        // launch: whether the solver still counts the resting contact in the step of the shot
        // must not decide how high the shot flies.
        if (body().vy() > 0) slow(1, 1.2);
    } else if (other.is<solidoplat_42>() || other.is<solidoplat2_42>()) {
        bounce_sound();
        slow(1.05, 1);
    } else if (other.is<solido>()) {
        bounce_sound();
        slow(1.02, 1);
    } else if (other.is<hoyo_42>()) {
        drop_into(static_cast<hoyo_42&>(other));
    } else if (other.is<agua_42>()) {
        kit::burst<gotaagua_42>(*this, kSplashDrops);
        play_sound(game(), "snd_splash");
        leaving_ = true;
        destroy();
    }
}

void bolagolf_42::draw(eng::Canvas& c) {
    draw_self(c);
    if (lanzada == 0 && distance_to_point(golf::kTeeX, golf::kTeeY) <= kAimShownWithin &&
        kit::play_runs(*this))
        c.sprite("spr_flechapuntos_42", 0, x, y, 1, 1, rotacionarco);
}
