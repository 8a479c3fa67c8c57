#pragma once
// Ninja run as a player plays it: a bot that stops the ninja just as a trap comes within reach,
// holds while the spear is in his way and runs on once it has risen past his head; and a player
// who puts a finger down and lifts it at random.
#include <map>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission16bot {

using missiontest::MissionRun;

// Ten traps of about a second each: a minute is far more than a won mission needs.
constexpr int kMinuteOfPlay = 60 * 60;

class NinjaBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* ninja = run.first("ninja_run");
        if (!ninja) return;
        for (const eng::Instance* spear : run.all("lanza")) rest_y_.try_emplace(spear->id(), spear->y);
        if (!woken_) {  // the first press only wakes him; its release sets him off
            run.press(640, 400);
            woken_ = held_ = true;
            return;
        }
        const bool stop = in_his_way(run, ninja->bbox());
        if (stop && !held_) run.press(640, 400);
        if (!stop && held_) run.release(640, 400);
        held_ = stop;
    }

private:
    // A trap he is about to set off (a stop takes effect after one more stride, which sets it off:
    // a gap seen within a stride of the reach is a gap within the reach next step), or a spear that
    // has not yet risen past his head.
    bool in_his_way(MissionRun& run, const eng::Rect& him) const {
        for (const eng::Instance* spear : run.all("lanza")) {
            const eng::Rect box = spear->bbox();
            if (box.r < him.l) continue;  // behind him
            const bool risen = spear->y < rest_y_.at(spear->id()) - 0.5;
            if (!risen && box.l - him.r <= kStopAhead) return true;
            if (risen && box.l < him.r + kStride && box.b > him.t - kHeadroom) return true;
        }
        return false;
    }

    static constexpr double kStride = 8, kStopAhead = 9 + kStride, kHeadroom = 4;
    std::map<int, double> rest_y_;  // where each trap's spear waits, as first seen
    bool woken_ = false, held_ = false;
};

inline missiontest::MissionPlayers players() {
    return {16, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return NinjaBot{}; },
            missiontest::random_holds};
}

}  // namespace mission16bot
