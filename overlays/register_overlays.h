#pragma once
#include "engine/kinds.h"

// The kinds of the mission overlays: briefing, win, lose, the pause dialog and its confirmations,
// and the in-mission pause buttons. Their art lives in overlays/art.
void register_overlay_kinds(eng::KindRegistry& kinds);
