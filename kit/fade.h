#pragma once
#include "engine/instance.h"

namespace kit {

// Lowers the effect's opacity by `per_step` and removes it in the step it becomes invisible.
// Returns false once it is gone, so the caller's step stops there.
bool fade_out(eng::Instance& effect, double per_step);

}  // namespace kit
