#include <algorithm>

#include "engine/particles.h"
#include "engine/render/canvas.h"

namespace eng {

namespace {
constexpr int kRingLifeSteps = 20;
constexpr double kSmallRadius = 48, kLargeRadius = 128;
// Thick enough to read at phone size, thinner than the game's 3-unit outlines at its start.
constexpr double kRingWidth = 6;
}  // namespace

// Grows fast and slows down, like a splash.
double RingEffects::Ring::radius() const {
    const double t = std::min(1.0, double(age) / kRingLifeSteps);
    return max_radius * (1 - (1 - t) * (1 - t));
}

double RingEffects::Ring::alpha() const {
    return std::max(0.0, 1.0 - double(age) / kRingLifeSteps);
}

void RingEffects::add(double x, double y, Size size) {
    rings_.push_back(Ring{x, y, size == Size::small ? kSmallRadius : kLargeRadius});
}

void RingEffects::update() {
    for (Ring& r : rings_) ++r.age;
    std::erase_if(rings_, [](const Ring& r) { return r.age >= kRingLifeSteps; });
}

void RingEffects::draw(Canvas& c) const {
    for (const Ring& r : rings_) c.ring(r.x, r.y, r.radius(), kRingWidth, kWhite, r.alpha());
}

}  // namespace eng
