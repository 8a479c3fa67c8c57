#include "missions/mission_table.h"

#include <vector>

#include "missions/mission01/mission01.h"
#include "missions/mission02/mission02.h"
#include "missions/mission03/mission03.h"
#include "missions/mission04/mission04.h"
#include "missions/mission05/mission05.h"
#include "missions/mission06/mission06.h"

// One line per mission, in number order; each mission's header declares its two functions.

std::span<const MissionEntry> mission_table() {
    static const std::vector<MissionEntry> kMissions = {
        {1, register_mission01, room_juego1_creation},
        {2, register_mission02, room_juego2_creation},
        {3, register_mission03, room_juego3_creation},
        {4, register_mission04, room_juego4_creation},
        {5, register_mission05, room_juego5_creation},
        {6, register_mission06, room_juego6_creation},
    };
    return kMissions;
}
