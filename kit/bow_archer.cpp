#include "kit/bow_archer.h"

#include <algorithm>
#include <cmath>

#include "assets/palette.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"

namespace {
constexpr double kTroughRim = 3;
}  // namespace

void bow_archer::swing() {
    if (rotacionarco <= 0) rotacion = 1;
    if (rotacionarco >= kHighest) rotacion = 0;
    rotacionarco += rotacion == 1 ? kSwing : -kSwing;
}

void bow_archer::draw_string() {
    if (fuerza >= kFull) return;
    fuerza += kDrawPerStep;
    if (cambiarsubim < kLastFrame) cambiarsubim += frames_per_step_;
    // Half-way frames round up; the margin keeps 25 steps of 0.1 from landing a hair short of 2.5.
    subim = std::min(kLastFrame, int(std::floor(cambiarsubim + 0.5 + 1e-9)));
}

void bow_archer::launch(eng::Instance& arrow) {
    cambiarsubim = 0;
    subim = 0;
    arrow.angle = rotacionarco;
    eng::Body& body = arrow.body();
    body.set_rotation(-rotacionarco);
    body.set_fixed_rotation(true);
    // Pushed at the archer's hand, along the arrow's offset from it: a fixed-rotation body does not
    // spin for being pushed off its centre.
    const double k = kImpulsePerUnitAndDraw * fuerza;
    body.apply_impulse(x, y, (arrow.x - x) * k, (arrow.y - y) * k);
    fuerza = 0;
}

void bow_archer::draw_gauge(eng::Canvas& c, std::string_view gauge_sprite) const {
    const eng::Sprite& gauge = game().sprites().get(gauge_sprite);
    const double l = x + kGaugeDx, t = y + kGaugeDy;
    c.rect({l - kTroughRim, t - kTroughRim, l + kFull + kTroughRim, t + kGaugeHeight + kTroughRim},
           palette::ink);
    c.rect({l, t, l + kFull, t + kGaugeHeight}, palette::panel);
    if (fuerza > 0) c.sprite_part(gauge, 0, 0, 0, std::min(fuerza, kFull), kGaugeHeight, l, t);
}

void bow_archer::draw_bow(eng::Canvas& c, std::string_view bow_sprite) const {
    c.sprite(game().sprites().get(bow_sprite), subim, x, y, 1, 1, rotacionarco);
}

namespace kit {

void point_along_flight(eng::Instance& arrow) {
    const double dx = arrow.x - arrow.xprevious, dy = arrow.y - arrow.yprevious;
    if (dx == 0 && dy == 0) return;
    arrow.body().set_rotation(-eng::point_direction(arrow.xprevious, arrow.yprevious, arrow.x, arrow.y));
}

}  // namespace kit
