#include "kit/fade.h"

namespace kit {

bool fade_out(eng::Instance& effect, double per_step) {
    effect.alpha -= per_step;
    // Twenty steps of 0.05 leave about 1e-16, not 0: without the margin every fade would run one
    // invisible step longer than its rate says.
    if (effect.alpha <= 1e-9) {
        effect.destroy();
        return false;
    }
    return true;
}

}  // namespace kit
