#include "missions/mission18/enfermo18.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/random.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "missions/mission18/bomba18.h"
#include "missions/mission18/doctor18.h"

namespace {
constexpr double kGlowSpread = 15;
}  // namespace

void enfermo18::create() {
    sensor_zone::create();
    // Whole steps: a timer rounds a fraction up, and 1.2 is not exact in binary.
    for (int k = 1; k <= 10; ++k) tiempo[k] = std::round(kBaseTimes[k - 1] * multiplicador);
    for (int k = 1; k <= kColumns; ++k) set_timer(k, tiempo[k]);
    eng::Random& rng = game().rng();
    const double bx = rng.range(200, 1100);
    const double by = rng.range(-200, -50);
    game().create<bomba18>(bx, by);
}

void enfermo18::step() {
    if (!kit::play_runs(*this) || shown_frame() != kCured) return;
    eng::Random& rng = game().rng();
    if (rng.irange(0, 3) != 0) return;
    for (int k = 0; k < 2; ++k) {
        const double px = rng.range(x - kGlowSpread, x + kGlowSpread);
        const double py = rng.range(y - kGlowSpread, y + kGlowSpread);
        game().create<particula_sube>(px, py)->set_sprite(
            &kit::pick_sprite(game(), kit::sprites::resplandores));
    }
}

void enfermo18::timer(int index) {
    Globals& gl = G(*this);
    if (index == kWinTimer) {
        // Due under the pause dialog, the win waits for play: the doctor, who only walks on, could
        // never come back to start the wait again.
        if (kit::play_runs(gl))
            kit::raise_win(gl);
        else
            set_timer(kWinTimer, kStepsToWin);
        return;
    }
    if (index < 1 || index > kColumns) return;
    if (kit::play_runs(gl)) game().create<bomba18>(kColumnX[index - 1], kDropY);
    set_timer(index, period_of(index));
}

void enfermo18::contact(eng::Instance& other) {
    if (!other.is<doctor18>()) return;
    if (shown_frame() == kSick) {
        play_sound(game(), "snd_coin");
        frame = kCured;
    }
    set_timer(kWinTimer, kStepsToWin);
}
