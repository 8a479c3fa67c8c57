#pragma once
#include "engine/kinds.h"

// The kinds of the menu, the reset and rate screens and the privacy-policy screens.
void register_screen_kinds(eng::KindRegistry& kinds);
