#pragma once
// Rope as a player plays it: a quick thumb that taps steadily through the countdown and the tug
// (a release before "BATTLE!" pulls nothing, so it costs nothing), and careless taps.
#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission37bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// A press every `every` steps, lifted half-way to the next: the press braces, the release pulls.
struct SteadyPuller {
    int every = 6;  // ten pulls a second, against the rival's six
    int step = 0;
    void operator()(MissionRun& run) {
        const int phase = step++ % every;
        if (phase == 0) run.press(640, 400);
        if (phase == every / 2) run.release(640, 400);
    }
};

inline missiontest::MissionPlayers players() {
    return {37, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return SteadyPuller(); },
            missiontest::random_taps};
}

}  // namespace mission37bot
