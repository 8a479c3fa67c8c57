#pragma once
// Collision families: a spawner and what it spawns (a cannon and its shots, a hen and her eggs, a
// thrower and his stones) never touch one another, so a shot is not stopped by the barrel it
// leaves; they still touch everything else as their categories and masks say. Members of one
// family do not touch each other either. A family is named after its head instance, so two cannons
// of one kind keep their own shots apart.
//
//   def.group = kit::family_of(*this);    // the spawner's own body
//   def.group = kit::family_of(spawner);  // each spawned body
#include <cstdint>

#include "engine/instance.h"

namespace kit {

// The (negative) Box2D group index of the head's family. Box2D has 32768 negative groups, so two
// heads whose ids are a multiple of 32768 apart would share one: their spawn would pass through
// each other. Heads of one scene are created far closer together than that.
int16_t family_of(const eng::Instance& head);

}  // namespace kit
