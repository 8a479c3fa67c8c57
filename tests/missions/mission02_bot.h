#pragma once
// Timber as a player plays it: a bot that watches the logs roll in, and mashing the screen.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission02bot {

using missiontest::MissionRun;

// Ten logs come one to three seconds apart: a minute is far more than a won mission needs.
constexpr int kMinuteOfPlay = 60 * 60;

// Plays from what is on screen. A log's place in successive steps gives its speed; the bot taps
// once the log coming at the lumberjack will be under him about when his jump is highest, and
// only while it sees him standing still on the ground.
class JumpBot {
public:
    void operator()(MissionRun& run) {
        eng::Instance* man = run.first("lenador");
        if (!man) return;
        if (!seen_) stand_y_ = man->y;
        const bool standing = seen_ && std::abs(man->y - man_y_) < 0.5 && man->y > stand_y_ - 1;
        man_y_ = man->y;
        seen_ = true;

        std::map<int, double> now;
        double soonest = 1e9;
        for (eng::Instance* log : run.all("troncoj2")) {
            now[log->id()] = log->x;
            auto before = last_x_.find(log->id());
            if (before == last_x_.end()) continue;
            const double speed = log->x - before->second;
            const bool coming = log->bbox().r < man->bbox().l;
            if (coming && speed > 1) soonest = std::min(soonest, (man->x - log->x) / speed);
        }
        last_x_ = std::move(now);
        if (standing && soonest <= kStepsToTopOfJump) run.tap(640, 360);
    }

private:
    static constexpr double kStepsToTopOfJump = 22;
    bool seen_ = false;
    double stand_y_ = 0, man_y_ = 0;
    std::map<int, double> last_x_;
};

// A tap in every step, without looking.
inline void mash(MissionRun& r) {
    r.tap(640, 360);
}

inline missiontest::MissionPlayers players() {
    return {2, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return JumpBot{}; },
            [](uint64_t) -> missiontest::Player { return mash; }};
}

}  // namespace mission02bot
