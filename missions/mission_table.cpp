#include "missions/mission_table.h"

#include <vector>

// One line per mission, in number order; each mission's header declares its two functions.

std::span<const MissionEntry> mission_table() {
    static const std::vector<MissionEntry> kMissions = {
    };
    return kMissions;
}
