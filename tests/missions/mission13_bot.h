#pragma once
// Ping-pong as a player plays it: a bot that reads the ball's flight and steps the paddle to where
// the ball will come back, and careless taps.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/game.h"
#include "tests/missions/diagonal_rally.h"
#include "tests/missions/mission_players.h"

namespace mission13bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// The four heights the paddle is seen to stand at, top to bottom.
constexpr double kPlaces[] = {104, 251, 398, 545};
constexpr int kLast = 3;

inline int nearest_place(double y) {
    int best = 0;
    for (int i = 1; i <= kLast; ++i)
        if (std::abs(kPlaces[i] - y) < std::abs(kPlaces[best] - y)) best = i;
    return best;
}

// Plays from what is on screen: the ball's place in two steps running gives its heading, its path is
// folded off the rim to the height where it will reach the paddle's face, and the paddle is tapped
// one place at a time, each tap seen through before the next, until it stands at the place nearest
// that height: the cycle of places reaches every one, whichever way it is going.
class PaddleBot {
public:
    explicit PaddleBot(MissionRun& run) : table_(run, "borde") {}

    void operator()(MissionRun& run) {
        eng::Instance* paddle = run.first("tablaroja");
        eng::Instance* ball = run.first("esferaj6");
        if (!paddle || !ball) return;
        const int place = nearest_place(paddle->y);
        const double dx = ball->x - ball_x_, dy = ball->y - ball_y_;
        const bool fresh = !seen_;
        ball_x_ = ball->x, ball_y_ = ball->y;
        seen_ = true;
        if (fresh || dx == 0 || dy == 0) return;
        if (moved_last_step_) {  // let the last tap show before the next
            moved_last_step_ = false;
            return;
        }
        if (nearest_place(missiontest::meeting_height(table_, *ball, paddle->bbox().r, dx, dy)) != place) {
            run.tap(640, 360);
            moved_last_step_ = true;
        }
    }

private:
    missiontest::RallyWalls table_;
    bool seen_ = false, moved_last_step_ = false;
    double ball_x_ = 0, ball_y_ = 0;
};

inline missiontest::MissionPlayers players() {
    // The bot reads the table once it is on screen.
    auto bot = [](uint64_t) -> missiontest::Player {
        return [bot = std::optional<PaddleBot>()](MissionRun& r) mutable {
            if (!bot) bot.emplace(r);
            (*bot)(r);
        };
    };
    return {13, kMinuteOfPlay, bot, missiontest::random_taps};
}

}  // namespace mission13bot
