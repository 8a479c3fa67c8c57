#include "missions/mission11/animalitos.h"

#include "engine/game.h"
#include "engine/random.h"
#include "missions/mission11/respiracion.h"

namespace {
constexpr Breath kAnimalBreath{.rate = 0.002, .low = 0.95, .high = 0.99};
}

void animalitos::create() {
    // Rounding a draw over [0, 19) gives the first and the last animal half the others' chances.
    frame = game().rng().round_of(kAnimals - 1);
    set_timer(0, kShownSteps);
}

void animalitos::timer(int index) {
    if (index == 0) destroy();
}

void animalitos::step() {
    breathe(yscale, achicar, kAnimalBreath);
}
