#pragma once
// Invasion as a player plays it: a gunner who fires once at each bad character as it comes into
// sight and holds fire while a good one walks in, and a trigger-happy one who fires at whatever
// moves.
#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission17bot {

using missiontest::MissionRun;

// Ten good characters of about twenty walkers, each some two to four seconds on the field.
constexpr int kPlaySteps = 60 * 60 * 4;
// The right edge of what the player sees: a walker is shot once its front is on screen.
constexpr double kInSight = 1270;

// One ball at a time, and only at a bad character in sight: a ball in flight is left to land.
struct Gunner {
    void operator()(MissionRun& run) {
        const eng::Instance* bad = run.first("maloj17");
        if (!bad || bad->bbox().l > kInSight || run.first("balaj17")) return;
        run.tap(640, 360);
    }
};

// Fires every `every` steps, good character or bad.
struct TriggerHappy {
    int every = 45;
    int since = 0;
    void operator()(MissionRun& run) {
        if (++since < every) return;
        since = 0;
        run.tap(640, 360);
    }
};

inline missiontest::MissionPlayers players() {
    return {17, kPlaySteps, [](uint64_t) -> missiontest::Player { return Gunner(); },
            [](uint64_t) -> missiontest::Player { return TriggerHappy(); }};
}

}  // namespace mission17bot
