/*
 * Runs a craft's motor: a timer chain sounds the drone, and a push in each step drives the craft
 * and leaves its trail.
 */
#include "kit/propeller.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/types.h"
#include "kit/effect_helpers.h"
#include "kit/play_state.h"

namespace kit {

void propeller_drone(eng::Instance& craft, int period) {
    if (play_runs(craft)) play_sound(craft.game(), "snd_heliceavionj11");
    // Re-armed even while frozen, or the drone would stay silent after play resumes. A changed
    // period counts from the next chop.
    craft.set_timer(kPropellerTimer, period);
}

bool propeller_push(eng::Instance& craft, int avanzando, double size, double above_nose) {
    if (avanzando != 1 || !play_runs(craft)) return false;
    const double a = craft.angle + above_nose;
    // At angle 0 with the defaults, about 0.71 forward and 0.71 up.
    craft.body().apply_impulse(craft.x, craft.y, eng::lengthdir_x(size, a), eng::lengthdir_y(size, a));
    trail_point(craft);
    return true;
}

}  // namespace kit
