/*
 * Scatters effects about a creator: a random push, the box that burst draws its points from, and
 * the puff behind a craft.
 */
#include "kit/effect_helpers.h"

#include <cmath>

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/sprites.h"

namespace kit {

void random_impulse(eng::Instance& effect, double size) {
    eng::Random& rng = effect.game().rng();
    const double a = rng.range(0, 360);
    const double b = rng.range(0, 360);
    // With size 2, a = 60 and b = 30 the push is (1, -1); its length can reach size times the
    // square root of 2.
    effect.body().apply_impulse(effect.x, effect.y, size * std::cos(eng::deg2rad(a)),
                                -size * std::sin(eng::deg2rad(b)));
}

eng::Rect drawn_box(const eng::Instance& creator) {
    // Without a sprite the box shrinks to a point, so a burst lands wholly on the creator.
    if (!creator.sprite) return {creator.x, creator.y, creator.x, creator.y};
    // A mirrored creator has a negative scale; the absolute value keeps left below right.
    const double hw = creator.sprite->width * std::abs(creator.xscale) / 2;
    const double hh = creator.sprite->height * std::abs(creator.yscale) / 2;
    return {creator.x - hw, creator.y - hh, creator.x + hw, creator.y + hh};
}

rastroavion& trail_point(eng::Instance& craft) {
    // Straight back would be 180; the extra 10 degrees lower the puff, about 31.5 units back and
    // 5.6 down at angle 0.
    const double a = craft.angle + 190;
    return *craft.game().create<rastroavion>(craft.x + eng::lengthdir_x(32, a),
                                             craft.y + eng::lengthdir_y(32, a));
}

}  // namespace kit
