#include "missions/mission39/rayoj12.h"

#include "assets/palette.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "kit/play_state.h"
#include "missions/mission39/aguaj12.h"

void rayoj12::create() {
    set_timer(0, 3);
}

void rayoj12::timer(int) {
    rayo = 0;
    if (kit::play_runs(*this)) play_sound(game(), "snd_truenoj12");
    // The shower comes whether or not play runs: a frozen world holds the drops where they were made.
    eng::Random& rng = game().rng();
    for (int k = 0; k < kShower; ++k) game().create<aguaj12>(rng.range(0, 1280), rng.range(-200, 100));
    destroy();
}

void rayoj12::draw(eng::Canvas& c) {
    // The white of the white particle over the rectangle (0, 0) to (1380, 800), past every edge of
    // the screen, filled rather than stretched from the particle's picture: the software renderer
    // fills a whole screen at a fraction of a stretched picture's cost. The bolt over it, so it reads.
    if (rayo == 1) c.rect({0, 0, 1380, 800}, palette::white);
    draw_self(c);
}
