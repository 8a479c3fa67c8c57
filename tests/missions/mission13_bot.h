#pragma once
// Ping-pong as a player plays it: a bot that reads the ball's flight and steps the paddle to where
// the ball will come back, and careless taps.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/game.h"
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

// The table as a player sees it: the rim above, below and at the far end.
struct Table {
    double top = -1e9, bottom = 1e9, end = 1e9;
    explicit Table(MissionRun& run) {
        for (eng::Instance* rim : run.all("borde")) {
            const eng::Rect b = rim->bbox();
            if (b.t > 0 && b.b > 720)
                bottom = std::min(bottom, b.t);
            else if (b.b < 360)
                top = std::max(top, b.b);
            else
                end = std::min(end, b.l);
        }
    }
};

// Plays from what is on screen: the ball's place in two steps running gives its heading, its path is
// folded off the rim to the height where it will reach the paddle's face, and the paddle is tapped
// one place at a time, watching which way it went, until it stands at the place nearest that height.
class PaddleBot {
public:
    explicit PaddleBot(MissionRun& run) : table_(run) {}

    void operator()(MissionRun& run) {
        eng::Instance* paddle = run.first("tablaroja");
        eng::Instance* ball = run.first("esferaj6");
        if (!paddle || !ball) return;
        const int place = nearest_place(paddle->y);
        if (seen_ && place != place_) going_down_ = place > place_;
        if (place == 0) going_down_ = true;
        if (place == kLast) going_down_ = false;
        place_ = place;
        const double dx = ball->x - ball_x_, dy = ball->y - ball_y_;
        const bool fresh = !seen_;
        ball_x_ = ball->x, ball_y_ = ball->y;
        seen_ = true;
        if (fresh || dx == 0 || dy == 0) return;
        if (moved_last_step_) {  // let the last tap show before the next
            moved_last_step_ = false;
            return;
        }
        if (nearest_place(meeting_height(*paddle, *ball, dx, dy)) != place) {
            run.tap(640, 360);
            moved_last_step_ = true;
        }
    }

private:
    double meeting_height(const eng::Instance& paddle, const eng::Instance& ball, double dx,
                          double dy) const {
        const double r = ball.bbox().width() / 2;
        const double face = paddle.bbox().r + r;
        const double lo = table_.top + r, hi = table_.bottom - r, far = table_.end - r;
        // Along a 45-degree path the ball climbs or falls as far as it travels across.
        double across = dx < 0 ? ball.x - face : (far - ball.x) + (far - face);
        double y = ball.y, sy = dy < 0 ? -1 : 1;
        while (across > 0) {
            const double room = sy < 0 ? y - lo : hi - y;
            const double run_to = std::max(0.0, std::min(room, across));
            y += sy * run_to;
            across -= run_to;
            if (across > 0) sy = -sy;
        }
        return y;
    }

    Table table_;
    bool seen_ = false, going_down_ = true, moved_last_step_ = false;
    int place_ = 0;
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
