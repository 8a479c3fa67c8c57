/*
 * Gives a bad walker the opposite endings to a good one: the door raises the loss, a cannonball
 * removes it with a burst of blood, and neither branch adds a point.
 */
#include "missions/mission17/maloj17.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "missions/mission17/balaj17.h"
#include "missions/mission17/blood_j17.h"
#include "missions/mission17/mission17_globals.h"
#include "missions/mission17/puertasensor.h"

namespace {
// A counter of 3 becomes look 4, which is kBadLooks[3]; look 11 has no entry and keeps the kind's
// own sprite.
constexpr std::string_view kBadLooks[] = {"spr_malo1", "spr_malo2", "spr_malo3", "spr_malo4", "spr_malo5",
                                          "spr_malo6", "spr_malo7", "spr_malo8", "spr_malo9", "spr_malo10"};
}  // namespace

void maloj17::create() {
    dress_and_walk_in(M17(game()).personaje17m, kBadLooks);
}

void maloj17::contact(eng::Instance& other) {
    if (other.is<puertasensor>()) {
        kit::raise_loss(G(*this));
        play_sound(game(), "snd_error");
        destroy();
    } else if (other.is<balaj17>()) {
        other.destroy();
        bleed_j17(*this);
        play_sound(game(), "snd_muertej8");
        destroy();
    }
}
