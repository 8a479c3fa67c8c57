/*
 * Keeps an area stocked through two paths that share one position and one count, cuantas. Each
 * step of running play may move the source and make a first-fill thing there, then recounts; the
 * timer tops up at whatever spot the source then holds. The derived classes supply only what to
 * make and what to count.
 */
#include "missions/mission07/creadores_j7.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission07/barrilj6.h"
#include "missions/mission07/botellaj7.h"
#include "missions/mission07/cactusj6.h"
#include "missions/mission07/piedraj6.h"

namespace {
constexpr double kRoom = 5;  // units of clear ground a new thing needs on every side
}

void source_j7::create() {
    visible = false;
    set_timer(0, game().rng().range(15, 60));
}

bool source_j7::spot_free() const {
    return place_free(x - kRoom, y) && place_free(x + kRoom, y) && place_free(x, y - kRoom) &&
           place_free(x, y + kRoom);
}

void source_j7::step() {
    if (kit::play_runs(*this)) {
        eng::Random& rng = game().rng();
        // Bottles: it hops with 0 or 1 standing and rests at 2, when the timer adds none either.
        if (cuantas <= rules_.hop_while_at_most) {
            x = rng.range(rules_.left, rules_.right);
            y = rng.range(rules_.top, rules_.bottom);
        }
        if (creeiniciales == 0) {
            if (cuantas < rules_.first_fill && spot_free()) make_one();
            if (cuantas >= rules_.first_fill) creeiniciales = 1;
        }
    }
    cuantas = count_standing();
}

void source_j7::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this) && cuantas < rules_.top_up_below && spot_free()) {
        make_one();
        // Counted at once, since the recount waits for the end of step: at 49, a first fill still
        // running could otherwise overshoot 50.
        cuantas += 1;
    }
    // Rearmed even when nothing was made, or topping up would end for good.
    set_timer(0, game().rng().range(10, 30));
}

void creadordecosasj6::make_one() {
    switch (game().rng().irange(0, 2)) {
        case 0:
            game().create<barrilj6>(x, y);
            break;
        case 1:
            game().create<cactusj6>(x, y);
            break;
        default:
            game().create<piedraj6>(x, y);
            break;
    }
}

int creadordecosasj6::count_standing() const {
    return game().count<barrilj6>() + game().count<cactusj6>() + game().count<piedraj6>();
}

void creador_bottellas::make_one() {
    game().create<botellaj7>(x, y);
}

int creador_bottellas::count_standing() const {
    return game().count<botellaj7>();
}
