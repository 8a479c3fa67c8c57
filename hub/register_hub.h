#pragma once
#include "engine/kinds.h"

// The hub's kinds: its controller, the blocks, the info bar and its shelf, the champion panel.
void register_hub_kinds(eng::KindRegistry& kinds);
