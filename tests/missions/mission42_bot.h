#pragma once
// Basket as a player plays it: a bot that watches each of Larry's throws come over and jumps as
// the ball crosses a mark a little ahead of the player, so his head meets it on its way down, and a
// player who taps at random, whose jumps meet a ball too early or too late to send it in twice.
#include <set>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission42bot {

using missiontest::MissionRun;

constexpr int kClockAndSome = 20 * 60;

class HeaderBot {
public:
    // Where a ball coming over from Larry is when the jump should start: the player stands at 520,
    // and his jump takes about a tenth of a second to lift his head into the ball's path.
    static constexpr double kJumpAtX = 605;

    void operator()(MissionRun& run) {
        const eng::Instance* ball = run.first("pelota_basket");
        if (!ball) return;
        const bool coming = last_id_ == ball->id() && ball->x < last_x_;
        if (coming && last_x_ >= kJumpAtX && ball->x < kJumpAtX && jumped_.insert(ball->id()).second)
            run.tap(640, 360);
        last_id_ = ball->id();
        last_x_ = ball->x;
    }

private:
    std::set<int> jumped_;
    int last_id_ = -1;
    double last_x_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {42, kClockAndSome, [](uint64_t) -> missiontest::Player { return HeaderBot(); },
            missiontest::random_taps};
}

}  // namespace mission42bot
