#pragma once
// Fire: a plane with a bucket on a rope fills it at the water tank and empties it on the burning
// house, five buckets within thirty seconds.
#include "engine/kinds.h"

void register_mission20(eng::KindRegistry& kinds);
