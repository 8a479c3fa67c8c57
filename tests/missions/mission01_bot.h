#pragma once
// Tennis as a player plays it: a bot that reads the ball's flight, and careless taps.
#include <algorithm>
#include <optional>

#include "engine/game.h"
#include "tests/missions/diagonal_rally.h"
#include "tests/missions/mission_players.h"

namespace mission01bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// The court as a player sees it: the fences above and below and the wall on the right.
struct Court : missiontest::RallyWalls {
    explicit Court(MissionRun& run) : RallyWalls(run, "solido") {}
};

// Plays from what is on screen: the ball's place in two steps running gives its heading, its path
// is folded off the fences and the wall to the height where it will meet the racket, and the player
// is sent towards that height whenever he is seen running away from it.
class TennisBot {
public:
    explicit TennisBot(MissionRun& run) : court_(run) {}
    int returns_seen() const { return returns_seen_; }

    void operator()(MissionRun& run) {
        eng::Instance* player = run.first("jugadortenis");
        eng::Instance* ball = run.first("bola_tenis");
        if (!player) return;
        const double running = seen_player_ ? player->y - player_y_ : 0;
        player_y_ = player->y;
        seen_player_ = true;
        if (!ball || ball->id() != ball_id_) {
            ball_id_ = ball ? ball->id() : 0;
            if (ball) ball_x_ = ball->x, ball_y_ = ball->y;
            return;
        }
        const double dx = ball->x - ball_x_, dy = ball->y - ball_y_;
        ball_x_ = ball->x, ball_y_ = ball->y;
        if (dx > 0 && ball_dx_ < 0 && ball->x < 640) ++returns_seen_;
        ball_dx_ = dx;
        if (dx == 0 || dy == 0 || running == 0) return;
        const double target = missiontest::meeting_height(court_, *ball, player->bbox().r, dx, dy);
        const bool away =
            (target < player->y - kSlack && running > 0) || (target > player->y + kSlack && running < 0);
        if (away) run.tap(640, 360);
    }

private:
    static constexpr double kSlack = 16;

    Court court_;
    bool seen_player_ = false;
    double player_y_ = 0;
    int ball_id_ = 0;
    double ball_x_ = 0, ball_y_ = 0, ball_dx_ = 0;
    int returns_seen_ = 0;
};

inline missiontest::MissionPlayers players() {
    // The bot reads the court once it is on screen.
    auto bot = [](uint64_t) -> missiontest::Player {
        return [bot = std::optional<TennisBot>()](MissionRun& r) mutable {
            if (!bot) bot.emplace(r);
            (*bot)(r);
        };
    };
    return {1, kMinuteOfPlay, bot, missiontest::random_taps};
}

}  // namespace mission01bot
