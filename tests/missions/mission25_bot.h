#pragma once
// Ants as a player plays it: a bot that watches where every insect is heading and slams when an
// ant will be on the target at the blow and no ladybug anywhere near it, and a player who slams at
// random moments without looking.
#include <cmath>
#include <map>

#include "engine/game.h"
#include "engine/render/sprites.h"
#include "tests/missions/mission_players.h"

namespace mission25bot {

using missiontest::MissionRun;

constexpr int kTwoMinutesOfPlay = 2 * 60 * 60;

class SlammingBot {
public:
    // From the press to the blow, and how far round the target a ladybug is still too close.
    static constexpr int kStepsToTheBlow = 11;
    static constexpr double kReach = 100, kLadybugMargin = 70, kAntMargin = 10;

    void operator()(MissionRun& run) {
        const eng::Instance* target = run.first("circuloj25");
        if (!target) return;
        std::map<int, Seen> now;
        bool ant_there = false, ladybug_near = false;
        for (const char* kind : {"hormiga", "mariquita"}) {
            const bool ladybug = kind[0] == 'm';
            for (const eng::Instance* i : run.all(kind)) {
                Seen s{i->x, i->y};
                const auto before = last_.find(i->id());
                const double vx = before == last_.end() ? 0 : i->x - before->second.x;
                const double vy = before == last_.end() ? 0 : i->y - before->second.y;
                now[i->id()] = s;
                const double fx = i->x + vx * kStepsToTheBlow, fy = i->y + vy * kStepsToTheBlow;
                const double dx = std::abs(fx - target->x), dy = std::abs(fy - target->y);
                if (ladybug) {
                    // Now or at the blow: a ladybug may turn at the rim or off another insect.
                    const double nx = std::abs(i->x - target->x), ny = std::abs(i->y - target->y);
                    const double near = kReach + kLadybugMargin;
                    if ((dx < near && dy < near) || (nx < near && ny < near)) ladybug_near = true;
                } else if (i->sprite && i->sprite->name == "spr_hormiga") {
                    const double in = kReach - kAntMargin;
                    if (dx < in && dy < in) ant_there = true;
                }
            }
        }
        last_ = std::move(now);
        if (ant_there && !ladybug_near) run.tap(640, 360);
    }

private:
    struct Seen {
        double x, y;
    };
    std::map<int, Seen> last_;
};

inline missiontest::MissionPlayers players() {
    return {25, kTwoMinutesOfPlay, [](uint64_t) -> missiontest::Player { return SlammingBot(); },
            missiontest::random_taps};
}

}  // namespace mission25bot
