#pragma once
// Flyer: a plane that climbs while held and glides when released rescues ten skydivers before
// they, or the plane, fall into the sea.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission04(eng::KindRegistry& kinds);
