#pragma once
// Copter as a player plays it: a bot that flies low over the island in short holds, so that the
// board sweeps through the castaways, and keeps flying right to carry them out; and a careless
// player who holds and lets go at random.
#include <cmath>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission14bot {

using missiontest::MissionRun;

constexpr int kHalfMinuteOfPlay = 31 * 60;

// The height the bot keeps the copter at: low enough that its board, a rope below, passes through
// a castaway standing on the sand.
constexpr double kSkimHeight = 448;
constexpr double kCruiseHeight = 360;
// Where a castaway stands on the sand.
constexpr double kStandingY = 502;
// How many steps ahead it reckons where its climb or fall is taking it.
constexpr double kLookAhead = 18;

class CopterBot {
public:
    void operator()(MissionRun& run) {
        eng::Instance* copter = run.first("avion1j11_new");
        if (!copter) return;
        const double vy = seen_ ? copter->y - last_y_ : 0;
        // A wrap moves it 1400 units at once: the height it had is still the height it has.
        last_y_ = copter->y;
        seen_ = true;
        const bool want = copter->y + kLookAhead * vy > height_for(run, *copter);
        if (want && !holding_) run.press(640, 360);
        if (!want && holding_) run.release(640, 360);
        holding_ = want;
    }

private:
    // Down to the sand while someone waits ahead of the board; up and away otherwise, so that the
    // people already hanging on clear the island.
    static double height_for(MissionRun& run, const eng::Instance& copter) {
        const eng::Instance* board = run.first("tablaj11");
        int hanging = 0;
        bool waiting_ahead = false;
        for (eng::Instance* man : run.all("hombrecito")) {
            if (std::abs(man->y - kStandingY) > 3) {
                ++hanging;
            } else if (board && man->x > board->x - 20) {
                waiting_ahead = true;
            }
        }
        (void)copter;
        return waiting_ahead && hanging < 2 ? kSkimHeight : kCruiseHeight;
    }

    bool seen_ = false, holding_ = false;
    double last_y_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {14, kHalfMinuteOfPlay, [](uint64_t) -> missiontest::Player { return CopterBot(); },
            missiontest::random_holds};
}

}  // namespace mission14bot
