/*
 * Gives each star a random speed, tilt and size, then drifts it left until it is gone.
 */
#include "missions/mission15/estrellasss.h"

#include "engine/game.h"
#include "engine/random.h"

void estrellasss::create() {
    eng::Random& rng = game().rng();
    velocidad = rng.range(1, 5);
    anim_speed = 0;
    angle = rng.range(0, 360);
    xscale = rng.range(0.05, 0.3);
    yscale = xscale;
}

void estrellasss::step() {
    x -= velocidad;
    angle += kSpin;
    if (x < kGoneLeftOf) destroy();
}

void estrellasss::removal() {
    // Only the height carries over: create() draws a new speed, angle and size.
    if (game().scene_name() == "room_juego57") game().create<estrellasss>(kReplacedAtX, y);
}
