#include "missions/mission39/control_nube.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "kit/play_state.h"

// The cloud's own frame index counts the bobbing; it has no sprite of its own to animate. It
// advances in the step, not in drawing, so a frame that is drawn twice or not at all changes nothing.
void control_nube::step() {
    if (kit::play_runs(*this)) frame += 1;
}

double control_nube::bob() const {
    return kBob * std::sin(frame / 4);
}

void control_nube::draw(eng::Canvas& c) {
    const double y = bob();
    c.sprite("spr_nubes2", 0, 230, y);
    c.sprite("spr_nubes2", 1, 650, y);
    c.sprite("spr_nubes2", 1, 1045, y);
}
