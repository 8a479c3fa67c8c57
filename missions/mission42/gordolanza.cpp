/*
 * Throws a ball when a timed look finds none in play; animation_end then rests the arm until the
 * next throw.
 */
#include "missions/mission42/gordolanza.h"

#include "engine/game.h"
#include "kit/play_state.h"
#include "missions/mission42/pelota_basket.h"

namespace {
enum Timer { kLookTimer = 0 };
}

void gordolanza::create() {
    set_timer(kLookTimer, kFirstLook);
}

void gordolanza::timer(int index) {
    if (index != kLookTimer) return;
    if (kit::play_runs(*this) && !game().exists<pelota_basket>()) {
        frame = 0;
        anim_speed = kThrowSpeed;
        game().create<pelota_basket>(x, y);
    }
    // Re-armed whether or not he threw, or the looking would stop.
    set_timer(kLookTimer, kLookEvery);
}

void gordolanza::animation_end() {
    anim_speed = 0;
    frame = kArmDown;
}
