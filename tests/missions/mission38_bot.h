#pragma once
// Escape as a player plays it: one who has learned the maze and taps as the agent reaches the middle
// of each bend, and one who taps without looking.
#include <cmath>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission38bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// The middles of the bends, in the order the agent walks through them: down the first corridor,
// left along the bottom, up the left side, right along the top past the guard, down, and left to
// the exit. Every bend is one quarter to his right, a single tap.
struct Bend {
    double x, y;
};
inline const std::vector<Bend> kBends = {{1144, 502}, {136, 502}, {136, 214}, {1000, 214}, {1000, 358}};

// Taps once the agent stands in the middle of the next bend.
struct MazeBot {
    size_t next = 0;
    void operator()(MissionRun& run) {
        const eng::Instance* agent = run.first("agente");  // full size or small
        if (!agent || next >= kBends.size()) return;
        const Bend& b = kBends[next];
        if (std::abs(agent->x - b.x) < 1 && std::abs(agent->y - b.y) < 1) {
            run.tap(640, 400);
            ++next;
        }
    }
};

inline missiontest::MissionPlayers players() {
    return {38, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return MazeBot(); },
            [](uint64_t seed) -> missiontest::Player { return missiontest::random_taps(seed); }};
}

}  // namespace mission38bot
