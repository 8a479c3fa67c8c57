#include "missions/mission_table.h"

#include <vector>

#include "missions/mission01/mission01.h"
#include "missions/mission02/mission02.h"
#include "missions/mission03/mission03.h"
#include "missions/mission04/mission04.h"
#include "missions/mission05/mission05.h"
#include "missions/mission06/mission06.h"
#include "missions/mission07/mission07.h"
#include "missions/mission08/mission08.h"
#include "missions/mission09/mission09.h"
#include "missions/mission10/mission10.h"
#include "missions/mission11/mission11.h"
#include "missions/mission12/mission12.h"
#include "missions/mission13/mission13.h"
#include "missions/mission14/mission14.h"
#include "missions/mission15/mission15.h"
#include "missions/mission16/mission16.h"
#include "missions/mission17/mission17.h"
#include "missions/mission18/mission18.h"
#include "missions/mission19/mission19.h"
#include "missions/mission20/mission20.h"
#include "missions/mission21/mission21.h"
#include "missions/mission22/mission22.h"
#include "missions/mission23/mission23.h"
#include "missions/mission24/mission24.h"
#include "missions/mission25/mission25.h"
#include "missions/mission26/mission26.h"
#include "missions/mission27/mission27.h"
#include "missions/mission28/mission28.h"
#include "missions/mission29/mission29.h"
#include "missions/mission30/mission30.h"
#include "missions/mission31/mission31.h"
#include "missions/mission32/mission32.h"
#include "missions/mission33/mission33.h"
#include "missions/mission34/mission34.h"
#include "missions/mission35/mission35.h"
#include "missions/mission36/mission36.h"
#include "missions/mission37/mission37.h"
#include "missions/mission38/mission38.h"
#include "missions/mission39/mission39.h"
#include "missions/mission40/mission40.h"
#include "missions/mission41/mission41.h"
#include "missions/mission42/mission42.h"

// One line per mission, in number order; each mission's header declares its functions.

std::span<const MissionEntry> mission_table() {
    // One line per mission, so that missions added side by side merge cleanly.
    // clang-format off
    static const std::vector<MissionEntry> kMissions = {
        {.number = 1, .register_kinds = register_mission01},
        {.number = 2, .register_kinds = register_mission02},
        {.number = 3, .register_kinds = register_mission03},
        {.number = 4, .register_kinds = register_mission04},
        {.number = 5, .register_kinds = register_mission05},
        {.number = 6, .register_kinds = register_mission06, .declare_globals = declare_mission06_globals, .creation_code = room_juego6_creation},
        {.number = 7, .register_kinds = register_mission07},
        {.number = 8, .register_kinds = register_mission08},
        {.number = 9, .register_kinds = register_mission09, .creation_code = room_juego9_creation},
        {.number = 10, .register_kinds = register_mission10},
        {.number = 11, .register_kinds = register_mission11},
        {.number = 12, .register_kinds = register_mission12},
        {.number = 13, .register_kinds = register_mission13},
        {.number = 14, .register_kinds = register_mission14},
        {.number = 15, .register_kinds = register_mission15},
        {.number = 16, .register_kinds = register_mission16, .creation_code = room_juego16_creation},
        {.number = 17, .register_kinds = register_mission17, .declare_globals = declare_mission17_globals},
        {.number = 18, .register_kinds = register_mission18},
        {.number = 19, .register_kinds = register_mission19, .declare_globals = declare_mission19_globals},
        {.number = 20, .register_kinds = register_mission20},
        {.number = 21, .register_kinds = register_mission21},
        {.number = 22, .register_kinds = register_mission22},
        {.number = 23, .register_kinds = register_mission23},
        {.number = 24, .register_kinds = register_mission24, .creation_code = room_juego24_creation},
        {.number = 25, .register_kinds = register_mission25},
        {.number = 26, .register_kinds = register_mission26},
        {.number = 27, .register_kinds = register_mission27},
        {.number = 28, .register_kinds = register_mission28},
        {.number = 29, .register_kinds = register_mission29},
        {.number = 30, .register_kinds = register_mission30},
        {.number = 31, .register_kinds = register_mission31},
        {.number = 32, .register_kinds = register_mission32, .creation_code = room_juego32_creation},
        {.number = 33, .register_kinds = register_mission33, .creation_code = room_juego33_creation},
        {.number = 34, .register_kinds = register_mission34},
        {.number = 35, .register_kinds = register_mission35},
        {.number = 36, .register_kinds = register_mission36},
        {.number = 37, .register_kinds = register_mission37, .declare_globals = declare_mission37_globals},
        {.number = 38, .register_kinds = register_mission38, .declare_globals = declare_mission38_globals, .creation_code = room_juego38_creation},
        {.number = 39, .register_kinds = register_mission39},
        {.number = 40, .register_kinds = register_mission40},
        {.number = 41, .register_kinds = register_mission41, .creation_code = room_juego41_creation},
        {.number = 42, .register_kinds = register_mission42},
    };
    // clang-format on
    return kMissions;
}
