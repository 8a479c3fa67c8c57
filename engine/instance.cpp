/*
 * Draws an instance, sets its timers and works out the box it fills in the world. That box follows
 * from position, scale, angle and the sprite's collision box, and both distance methods measure
 * from it. Removal and the free-space test are handed to the game, so game_ must be set before
 * they are called.
 */
#include "engine/instance.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"

namespace eng {

Instance::Instance() = default;
Instance::~Instance() = default;

void Instance::draw(Canvas& c) {
    draw_self(c);
}
void Instance::draw_screen(Canvas&) {}

void Instance::draw_self(Canvas& c) {
    if (sprite) c.sprite(*sprite, shown_frame(), x, y, xscale, yscale, angle, tint, alpha);
}

void Instance::destroy() {
    if (removed_) return;
    game_->remove_instance(*this);
}

void Instance::set_timer(int index, double steps) {
    if (index < 0 || index >= kTimerCount) return;
    double n = std::ceil(steps);
    // Rounded up, so 0.2 gives 1 step; zero or less stores -1. The cap keeps the conversion to int
    // in range.
    timers_[index] = n > 0 ? int(std::min(n, 1e9)) : -1;
    any_timer_ |= n > 0;
}

void Instance::set_sprite(std::string_view name) {
    sprite = &game_->sprites().get(name);
}
void Instance::set_sprite(const Sprite* s) {
    sprite = s;
}

int Instance::shown_frame() const {
    if (!sprite || sprite->frames() == 0) return 0;
    const double n = sprite->frames();
    // Wrapped while still a double: a frame index set from outside can be far beyond any integer.
    if (!std::isfinite(frame)) return 0;
    double f = std::fmod(std::floor(frame), n);
    // fmod keeps the sign of the frame: with 4 frames, -1 stays -1 and becomes 3 here.
    if (f < 0) f += n;
    return int(f);
}

bool Instance::frame_reached(int k) const {
    if (shown_frame() != k) return false;
    if (frame_before_ < 0) return true;
    long n = sprite ? std::max(1, sprite->frames()) : 1;
    long before = long(std::floor(frame_before_)) % n;
    // True only on the change: with 4 frames, going from 3.5 to 4.2 reaches frame 0, going on to
    // 4.6 does not.
    return before != k;
}

Rect Instance::bbox() const {
    return bbox_at(x, y);
}

Rect Instance::bbox_at(double px, double py) const {
    // Without a sprite the box shrinks to a single point.
    if (!sprite) return {px, py, px, py};
    // Corners of the collision box relative to the origin, scaled, then turned by the drawing angle.
    const double ls = (sprite->box.l - sprite->xorigin) * xscale,
                 rs = (sprite->box.r - sprite->xorigin) * xscale;
    const double ts = (sprite->box.t - sprite->yorigin) * yscale,
                 bs = (sprite->box.b - sprite->yorigin) * yscale;
    // A negative scale mirrors the box and swaps its sides, so min and max put them back in order.
    if (angle == 0)
        return {px + std::min(ls, rs), py + std::min(ts, bs), px + std::max(ls, rs), py + std::max(ts, bs)};
    const double c = std::cos(deg2rad(angle)), s = std::sin(deg2rad(angle));
    // Starts inside out so that the first corner sets all four sides. The result is the upright
    // box around the turned one: a 10 by 10 square at 45 degrees measures about 14.1 each way.
    Rect r{1e300, 1e300, -1e300, -1e300};
    for (double cx : {ls, rs})
        for (double cy : {ts, bs}) {
            // Counter-clockwise on screen with y down.
            double rx = cx * c + cy * s, ry = -cx * s + cy * c;
            r.l = std::min(r.l, px + rx);
            r.r = std::max(r.r, px + rx);
            r.t = std::min(r.t, py + ry);
            r.b = std::max(r.b, py + ry);
        }
    return r;
}

bool Instance::place_free(double px, double py) const {
    return game_->place_free(*this, px, py);
}

double Instance::distance_to(const Instance& other) const {
    return box_distance(bbox(), other.bbox());
}

double Instance::distance_to_point(double px, double py) const {
    return box_distance(bbox(), {px, py, px, py});
}

void Instance::set_body(std::unique_ptr<Body> b) {
    body_ = std::move(b);
}
void Instance::remove_body() {
    body_.reset();
}

}  // namespace eng
