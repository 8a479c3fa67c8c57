#pragma once
// Bin as a player plays it: a bot that watches each ball drop from the chute and swings as it
// falls past the bat's sweet spot, and a player who keeps the bat up the whole time, so every ball
// drops onto it and rolls off. (Holding and letting go at random wins about one run in four:
// a lucky swing is still a swing.)
#include <set>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission33bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

class BattingBot {
public:
    // Where a falling ball is when the swing should start, and how long the swing is held.
    static constexpr double kSwingAtY = 372;
    static constexpr int kHoldSteps = 25;

    void operator()(MissionRun& run) {
        if (held_for_ > 0 && --held_for_ == 0) run.release(640, 360);
        const eng::Instance* ball = run.first("pelota_gangster");
        if (!ball) return;
        const bool falling = last_id_ == ball->id() && ball->y > last_y_;
        if (falling && last_y_ < kSwingAtY && ball->y >= kSwingAtY && swung_.insert(ball->id()).second) {
            run.press(640, 360);
            held_for_ = kHoldSteps;
        }
        last_id_ = ball->id();
        last_y_ = ball->y;
    }

private:
    std::set<int> swung_;
    int last_id_ = -1;
    double last_y_ = 0;
    int held_for_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {33, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return BattingBot(); },
            [](uint64_t) -> missiontest::Player {
                return [held = false](MissionRun& r) mutable {
                    if (!held) r.press(640, 360);
                    held = true;
                };
            }};
}

}  // namespace mission33bot
