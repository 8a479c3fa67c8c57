/*
 * Hides a zone at once when hit, then fades it in over about 20 steps.
 */
#include "missions/mission19/zona_mira.h"

#include <algorithm>

void zona_mira::step() {
    alpha = invisible == 0 ? std::min(1.0, alpha + kFadeIn) : 0;
}

void zona_mira::timer(int index) {
    if (index == 0) invisible = 0;
}

void zona_mira::hide_for(int steps) {
    invisible = 1;
    set_timer(0, steps);
}
