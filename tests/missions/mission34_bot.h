#pragma once
// Train as a player plays it: a bot that watches the end of the wagon under the agent come towards
// him and jumps a moment before it passes, and a player who taps at random.
#include <cmath>
#include <map>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission34bot {

using missiontest::MissionRun;

// Ten wagons pass under the agent in some eight seconds.
constexpr int kHalfMinuteOfPlay = 30 * 60;

class TrainBot {
public:
    // How long before the roof under him runs out the bot jumps, in steps of the train's speed: a
    // jump's feel, learnt by playing, as a player learns it.
    static constexpr double kLead = 10;

    explicit TrainBot(double lead = kLead) : lead_(lead) {}

    void operator()(MissionRun& run) {
        const eng::Instance* agent = run.first("agente_corre");
        if (!agent) return;
        const eng::Rect me = agent->bbox();
        const double speed = train_speed(run);
        const bool standing = std::abs(me.b - last_bottom_) < 0.5;
        last_bottom_ = me.b;
        if (!standing || speed <= 0) return;
        for (const eng::Instance* wagon : run.all("ejemplo_tren")) {
            const eng::Rect roof = wagon->bbox();
            if (roof.l > me.r || roof.r < me.l || std::abs(roof.t - me.b) > 2) continue;
            if (roof.r - me.l <= lead_ * speed) run.tap(640, 360);
            return;
        }
    }

private:
    // How far the wagons moved since the last step, seen from where they stand.
    double train_speed(MissionRun& run) {
        double speed = 0;
        std::map<int, double> now;
        for (const eng::Instance* wagon : run.all("ejemplo_tren")) {
            now[wagon->id()] = wagon->x;
            if (auto was = last_x_.find(wagon->id()); was != last_x_.end()) speed = was->second - wagon->x;
        }
        last_x_ = std::move(now);
        return speed;
    }

    double lead_;
    std::map<int, double> last_x_;
    double last_bottom_ = -1;
};

inline missiontest::MissionPlayers players() {
    return {34, kHalfMinuteOfPlay, [](uint64_t) -> missiontest::Player { return TrainBot{}; },
            missiontest::random_taps};
}

}  // namespace mission34bot
