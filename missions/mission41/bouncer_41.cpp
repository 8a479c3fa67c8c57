/*
 * Throws the runner on touch, then ignores him until timer 0 rewinds it, with puedesaltar holding
 * that state.
 */
#include "missions/mission41/bouncer_41.h"

#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission41/player_41.h"

void bouncer_41::create() {
    give_static_body(*this);
}

void bouncer_41::contact(eng::Instance& other) {
    if (!other.is<player_41>() || puedesaltar != 1) return;
    auto& runner = static_cast<player_41&>(other);
    anim_speed = kAnim;
    set_timer(0, kRewind);
    play_sound(game(), "snd_toing");
    // Turned left first: his own step takes the ground speed from direccion and would run him
    // right again.
    runner.direccion = 0;
    runner.body().apply_impulse(runner.x, runner.y, kThrowX, kThrowY);
    puedesaltar = 0;
}

void bouncer_41::timer(int index) {
    if (index != 0) return;
    puedesaltar = 1;
    frame = 0;
    anim_speed = 0;
}

void bouncer_41::animation_end() {
    // Held sprung open until it winds again.
    anim_speed = 0;
    // Frames count from 0, so a five-frame sprite is held at 4.
    frame = sprite ? sprite->frames() - 1 : 0;
}
