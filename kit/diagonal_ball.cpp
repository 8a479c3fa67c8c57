/*
 * Sets up a ball that loses no speed to the world, then holds it on its diagonal and sprinkles
 * glints around it. The body is made once; the other two calls belong in the ball's step, where
 * bounces change only the signs that are kept.
 */
#include "kit/diagonal_ball.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/plain_effects.h"

namespace kit {

namespace {
constexpr double kGlintSpread = 32;

double along_sign(double v, double speed) {
    return v < 0 ? -speed : speed;
}
}  // namespace

void give_diagonal_ball_body(eng::Instance& ball) {
    eng::BodyDef def;
    def.gravity_scale = 0;
    def.linear_damping = 0;
    def.angular_damping = 0;
    def.friction = 0;
    def.restitution = 1;
    def.density = 1;
    def.fixed_rotation = true;
    def.bullet = true;
    def.shapes = {eng::Shape::circle(0)};
    ball.set_body(ball.game().physics().make_body(ball, def));
}

void keep_on_diagonal(eng::Body& ball, double speed) {
    // The speed is per axis, so 4 with velocity (-3, 5) gives (-4, 4), about 5.7 along the
    // diagonal.
    ball.set_velocity(along_sign(ball.vx(), speed), along_sign(ball.vy(), speed));
}

void leave_glint(eng::Instance& ball) {
    eng::Game& g = ball.game();
    if (g.rng().choose({0, 1, 2, 3}) != 1) return;
    // Separate statements fix the order of the two draws; as call arguments their order would be
    // unspecified.
    const double gx = g.rng().range(ball.x - kGlintSpread, ball.x + kGlintSpread);
    const double gy = g.rng().range(ball.y - kGlintSpread, ball.y + kGlintSpread);
    g.create<brillo>(gx, gy);
}

}  // namespace kit
