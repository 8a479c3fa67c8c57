#pragma once
// Racing: a one-button car drives five laps of a walled track within a minute. Held, it drives the
// way it faces; released, it stops dead and turns on the spot.
#include "engine/kinds.h"

void register_mission12(eng::KindRegistry& kinds);
