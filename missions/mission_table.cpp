#include "missions/mission_table.h"

#include <vector>

#include "missions/mission01/mission01.h"
#include "missions/mission02/mission02.h"
#include "missions/mission03/mission03.h"
#include "missions/mission04/mission04.h"
#include "missions/mission05/mission05.h"
#include "missions/mission11/mission11.h"

// One line per mission, in number order; each mission's header declares its functions.

std::span<const MissionEntry> mission_table() {
    static const std::vector<MissionEntry> kMissions = {
        {.number = 1, .register_kinds = register_mission01},
        {.number = 2, .register_kinds = register_mission02},
        {.number = 3, .register_kinds = register_mission03},
        {.number = 4, .register_kinds = register_mission04},
        {.number = 5, .register_kinds = register_mission05},
        {.number = 11, .register_kinds = register_mission11},
    };
    return kMissions;
}
