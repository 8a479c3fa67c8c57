#pragma once
// The crushing columns: a man walks to the door while the screen is held, under stone columns that
// crash down in turn, each on a rhythm of its own; a column that touches him loses.
#include "engine/kinds.h"

void register_mission26(eng::KindRegistry& kinds);
