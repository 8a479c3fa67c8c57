#pragma once
// How the mission table test plays each mission: a bot that wins it and a careless player who
// loses it, each made fresh for one seed, and a bound on the steps either run may take. Every
// mission's bot header defines its row next to its bot.
#include <cstdint>
#include <functional>
#include <random>

#include "tests/missions/mission_fixture.h"

namespace missiontest {

using Player = std::function<void(MissionRun&)>;

struct MissionPlayers {
    int number;     // N of room_juegoN
    int max_steps;  // of play, after the briefing
    std::function<Player(uint64_t seed)> bot;
    std::function<Player(uint64_t seed)> careless;
};

// Puts a finger down and lifts it at random moments, one step in forty on average, as someone who
// has not read the briefing of a hold-and-release mission would.
inline Player random_holds(uint64_t seed) {
    return [rng = std::mt19937{unsigned(seed)}, down = false](MissionRun& r) mutable {
        if (rng() % 40 != 0) return;
        down = !down;
        if (down)
            r.press(640, 400);
        else
            r.release(640, 400);
    };
}

// Taps at random moments, ten to ninety steps apart, as someone who has not read the briefing of a
// tapping mission would.
inline Player random_taps(uint64_t seed) {
    return [taps = std::mt19937{unsigned(seed)}, next_tap = 30](MissionRun& r) mutable {
        if (--next_tap > 0) return;
        r.tap(640, 360);
        next_tap = std::uniform_int_distribution<int>(10, 90)(taps);
    };
}

}  // namespace missiontest
