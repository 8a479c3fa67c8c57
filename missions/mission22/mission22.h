#pragma once
// Armor: a tank fires rockets at a knight one at a time; he strikes each down with his sword as
// it comes within reach. Ten struck win; one that gets through kills him.
#include "engine/kinds.h"

void register_mission22(eng::KindRegistry& kinds);
