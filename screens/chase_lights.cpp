#include "screens/chase_lights.h"

#include <vector>

#include "engine/game.h"
#include "screens/screen_scenes.h"

namespace {
constexpr int kStepsPerPlace = 10;
// Ten places and one dark beat.
constexpr int kSlots = 11;
}  // namespace

void luz_temp::create() {
    minumero = 1;
    prender = 1;
    set_timer(0, kStepsPerPlace);
}

void luz_temp::timer(int k) {
    if (k != 0) return;
    prender = prender < kSlots ? prender + 1 : 1;
    set_timer(0, kStepsPerPlace);
}

void luz_temp::draw_screen(eng::Canvas& c) {
    if (prender == minumero) draw_self(c);
}

// The scene lists its lights first; the first nine take places 2 to 10 and the last keeps place 1.
void room_menu_creation_code(eng::Game& g) {
    const std::vector<luz_temp*> lights = g.all<luz_temp>();
    for (size_t k = 0; k < lights.size() && k < 9; ++k) lights[k]->minumero = int(k) + 2;
}
