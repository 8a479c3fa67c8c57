#pragma once
#include "engine/kinds.h"

// The kinds of the core layer: the master controller, the score display and the shared widgets.
void register_core_kinds(eng::KindRegistry& kinds);
