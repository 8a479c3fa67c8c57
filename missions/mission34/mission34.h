#pragma once
// Train: an agent stays put while a train rolls left under him; he jumps from wagon to wagon and
// must not fall between them.
#include "engine/kinds.h"

void register_mission34(eng::KindRegistry& kinds);
