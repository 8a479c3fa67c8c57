#pragma once
// Spider: a spider hangs on its thread and drifts across the screen; holding pulls it up, letting
// go lets it sink again, and it must dodge the spears thrown in from the left around its web's
// height.
#include "engine/kinds.h"

void register_mission23(eng::KindRegistry& kinds);
