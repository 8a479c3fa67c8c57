#pragma once
// Zombie as a player plays it: a quick thumb that taps until the zombie has the human, and a
// casual one that taps slower than the human walks.
#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission08bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// A tap every `every` steps while the zombie's hands are seen short of the human; none once they
// are on him, since taps then do nothing.
struct TappingBot {
    int every = 8;  // 7.5 taps a second: a quick thumb
    int since_tap = 0;
    void operator()(MissionRun& run) {
        const eng::Instance* zombie = run.first("zombi1");
        const eng::Instance* human = run.first("victima");
        if (!zombie || !human || zombie->bbox().overlaps(human->bbox())) return;
        if (++since_tap < every) return;
        since_tap = 0;
        run.tap(640, 400);
    }
};

// Three taps a second: the zombie falls behind a human who walks half a unit a step.
constexpr int kCasualTapSteps = 20;

inline missiontest::MissionPlayers players() {
    return {8, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return TappingBot(); },
            [](uint64_t) -> missiontest::Player { return TappingBot{kCasualTapSteps}; }};
}

}  // namespace mission08bot
