#include "missions/mission08/zombi1.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission08/street_walker.h"
#include "missions/mission08/victima.h"

void zombi1::create() {
    give_walker_body(*this);
}

void zombi1::step() {
    if (!kit::play_runs(*this)) {
        anim_speed = 0;
        return;
    }
    if (atacando == 1) {
        if (sprite->name != "spr_zombi1attac") {
            set_sprite("spr_zombi1attac");
            // The walk may have stopped on any of its ten frames; carried over into the shorter
            // feeding loop it would wrap at once and score a bite never taken.
            frame = 0;
        }
        anim_speed = kFeedSpeed;
    }
    kit::keep_score(G(*this), 8);
}

void zombi1::contact(eng::Instance& other) {
    if (other.is<victima>()) atacando = 1;
}

void zombi1::touch_press() {
    if (!kit::play_runs(*this) || atacando != 0) return;
    body().set_position(x + kStride, y);
    play_sound(game(), "snd_tirasogaj9", false, kTapGain);
    // One walking frame per stride, round the cycle.
    frame = std::fmod(std::floor(frame) + 1, sprite->frames());
}

void zombi1::animation_end() {
    if (atacando != 1 || !kit::play_runs(*this)) return;
    G(*this).puntajej[8] += kPointsPerBite;
    play_sound(game(), "snd_zombie");
}

void zombi1::draw(eng::Canvas& c) {
    draw_street_shadow(c, *this);
    draw_self(c);
}
