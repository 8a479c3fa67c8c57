#pragma once
// How the mission table test plays each mission: a bot that wins it and a careless player who
// loses it, each made fresh for one seed, and a bound on the steps either run may take. Every
// mission's bot header defines its row next to its bot.
#include <cstdint>
#include <functional>

#include "tests/missions/mission_fixture.h"

namespace missiontest {

using Player = std::function<void(MissionRun&)>;

struct MissionPlayers {
    int number;     // N of room_juegoN
    int max_steps;  // of play, after the briefing
    std::function<Player(uint64_t seed)> bot;
    std::function<Player(uint64_t seed)> careless;
};

}  // namespace missiontest
