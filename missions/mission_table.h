#pragma once
// The one list of the missions in the game: the kind registry and the scene table read it, and
// nothing else knows which missions exist.
#include <span>

#include "engine/game.h"

struct MissionEntry {
    int number;                                       // N of room_juegoN
    void (*register_kinds)(eng::KindRegistry& kinds);  // the mission's object kinds
    void (*creation_code)(eng::Game& g);              // runs after the scene's placed instances
};

std::span<const MissionEntry> mission_table();
