#include "missions/mission04/hombrecito_av.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "missions/mission04/agua.h"
#include "missions/mission04/avion1j11.h"

namespace {
// The canopy holds him to a fall of about 1 unit a step in the scene's gravity, so a skydiver
// takes some ten seconds from the top of the screen to the sea.
constexpr double kCanopyDrag = 2.33;
}  // namespace

void hombrecito_av::create() {
    eng::Random& rng = game().rng();
    girar = rng.choose({0, 1});
    mover = rng.choose({0, 1, 2});
    eng::BodyDef def;
    // He passes through the ceiling on his way in and through the plane when it picks him up.
    def.sensor = true;
    def.fixed_rotation = true;
    def.linear_damping = kCanopyDrag;
    set_body(game().physics().make_body(*this, def));
    if (mover == 1) body().set_position(x - kShift, y);
    if (mover == 2) body().set_position(x + kShift, y);
}

void hombrecito_av::step() {
    const double turned = body().rotation() + (girar == 0 ? -kSway : kSway);
    body().set_rotation(turned);
    if (turned < -kSwayLimit) girar = 1;
    if (turned > kSwayLimit) girar = 0;
}

void hombrecito_av::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<agua>()) {
        kit::raise_loss(gl);
        play_sound(game(), "snd_splash");
        kit::burst<gotaagua_42>(*this, kSplashDrops, [](gotaagua_42& drop) {
            drop.set_sprite(&kit::pick_sprite(drop.game(), kit::sprites::salpicaduras));
        });
        destroy();
    } else if (other.is<avion1j11>()) {
        play_sound(game(), "snd_yeah");
        gl.puntajej[4] += 1;
        destroy();
    }
}
