#include "missions/mission22/tanquej22.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission22/armaduraj22.h"
#include "missions/mission22/cohete_22.h"

namespace {
// The tank holds its fire once the knight is down: his fall freezes play for one step only, and
// a rocket fired at the fallen knight would burst on him again before the loss comes.
bool knight_standing(eng::Game& g) {
    const armaduraj22* knight = g.first<armaduraj22>();
    return knight && knight->perdi == 0;
}
}  // namespace

void tanquej22::create() {
    set_timer(0, kFirstShot);
}

void tanquej22::timer(int index) {
    if (index != 0) return;
    eng::Game& g = game();
    if (kit::play_runs(*this) && !g.exists<cohete_22>() && knight_standing(g)) {
        g.create<cohete_22>(x - kMuzzleOffset, y);
        play_sound(g, "snd_disparo_pistola");
        frame = 0;
        anim_speed = kFiringSpeed;
    }
    set_timer(0, g.rng().range(kShortestWait, kLongestWait));
}

void tanquej22::animation_end() {
    anim_speed = 0;
    frame = 0;
}
