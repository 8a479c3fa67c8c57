#pragma once
// Dig as a player plays it: a bot that ducks at the right moment, and taps at random.
#include <random>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission05bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// Plays as someone watching the ball: once it is seen dropping, he ducks when it is close enough
// that the duck still lasts until the ball has slammed down and been hauled back past his head.
// Ducking at the first sight of a slow drop would end the duck while the ball is still on him.
class DuckingBot {
public:
    // Steps before the ball would reach his head at the speed it is seen falling.
    static constexpr double kLeadSteps = 12;

    void operator()(MissionRun& run) {
        const eng::Instance* ball = run.first("bola1_j5");
        const eng::Instance* digger = run.first("jugador1j5");
        if (!ball || !digger) return;
        const double fall = seen_ ? ball->y - last_y_ : 0;
        last_y_ = ball->y;
        seen_ = true;
        if (fall < 0) ducked_for_this_drop_ = false;  // hauled up: the next drop is a new one
        if (fall <= 0 || ducked_for_this_drop_) return;
        const double gap = digger->bbox().t - ball->bbox().b;
        if (gap / fall <= kLeadSteps) {
            run.tap(640, 360);
            ducked_for_this_drop_ = true;
        }
    }

private:
    bool seen_ = false;
    double last_y_ = 0;
    bool ducked_for_this_drop_ = false;
};

// A tap now and then, one step in forty on average, whatever the ball does.
inline missiontest::Player random_taps(uint64_t seed) {
    return [taps = std::mt19937{unsigned(seed)}](MissionRun& r) mutable {
        if (taps() % 40 == 0) r.tap(640, 360);
    };
}

inline missiontest::MissionPlayers players() {
    return {5, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return DuckingBot(); }, random_taps};
}

}  // namespace mission05bot
