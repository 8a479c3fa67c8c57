/*
 * Walks the human along until contact with the zombie sets muerto; from then on step holds him
 * still in his dead sprite and makes two drops of blood each time it runs in play. Contact only
 * sets the flag, and nothing here clears it.
 */
#include "missions/mission08/victima.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/body_effects.h"
#include "kit/play_state.h"
#include "missions/mission08/street_walker.h"
#include "missions/mission08/zombi1.h"

namespace {
// Where the blood spurts from, relative to him: his middle and a little behind and above it.
constexpr double kSecondSpurtDx = -16, kSecondSpurtDy = -16;
}  // namespace

void victima::create() {
    give_walker_body(*this);
}

void victima::step() {
    if (!kit::play_runs(*this)) {
        anim_speed = 0;
        return;
    }
    if (muerto == 0) {
        anim_speed = kAnimSpeed;
        body().set_position(x + kWalkSpeed, y);
        return;
    }
    anim_speed = 0;
    set_sprite("spr_victimamuerta");
    bleed();
    // The flag is set only when the cry is played: with sound off it stays 0, and he cries once
    // sound comes on.
    if (sonidos == 0 && G(*this).sonido == 1) {
        play_sound(game(), "snd_nonooo");
        sonidos = 1;
    }
}

void victima::bleed() {
    for (auto [px, py] : {std::pair{x, y}, std::pair{x + kSecondSpurtDx, y + kSecondSpurtDy}})
        game().create<particulas>(px, py)->set_sprite("spr_part_sangre");
}

void victima::contact(eng::Instance& other) {
    if (other.is<zombi1>()) muerto = 1;
}

void victima::draw(eng::Canvas& c) {
    draw_street_shadow(c, *this);
    draw_self(c);
}
