#pragma once
// The one list of the missions in the game: the kind registry and the scene table read it, and
// nothing else knows which missions exist.
#include <span>

#include "engine/game.h"

// Every mission scene has the score lamps and the pause and menu buttons without asking for them;
// an entry names only what the mission has of its own.
struct MissionEntry {
    int number = 0;                                              // N of room_juegoN
    void (*register_kinds)(eng::KindRegistry& kinds) = nullptr;  // the mission's object kinds
    // Its own globals (`table.add_block<…>()`), shown and set by name like the shared ones; none: nullptr.
    void (*declare_globals)(eng::GlobalTable& table) = nullptr;
    // Runs after the scene's placed instances and the shared furniture; none: nullptr.
    void (*creation_code)(eng::Game& g) = nullptr;
};

std::span<const MissionEntry> mission_table();
