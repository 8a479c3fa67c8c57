/*
 * Dresses a good walker when it is created and settles its two endings. The door gives a point; a
 * cannonball raises the loss and leaves blood. Both end in destroy(), which lets puertasensor send
 * out the next walker.
 */
#include "missions/mission17/buenoj17.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/random.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission17/balaj17.h"
#include "missions/mission17/blood_j17.h"
#include "missions/mission17/mission17_globals.h"
#include "missions/mission17/puertasensor.h"

namespace {
constexpr std::string_view kGoodLooks[] = {"spr_bueno1", "spr_bueno2", "spr_bueno3", "spr_bueno4",
                                           "spr_bueno5", "spr_bueno6", "spr_bueno7", "spr_bueno8",
                                           "spr_bueno9", "spr_bueno10"};
}  // namespace

void buenoj17::create() {
    dress_and_walk_in(M17(game()).personaje17, kGoodLooks);
}

void buenoj17::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<puertasensor>()) {
        // While play is not running, an arrival adds no point and makes no sound, yet the walker
        // is still removed.
        if (kit::play_runs(gl)) {
            gl.puntajej[17] += 1;
            play_sound(game(), "snd_recarga1j2");
        }
        destroy();
    } else if (other.is<balaj17>()) {
        play_sound(game(), game().rng().choose({"snd_grito1j17", "snd_grito2j17"}));
        kit::raise_loss(gl);
        bleed_j17(*this);
        other.destroy();
        destroy();
    }
}
