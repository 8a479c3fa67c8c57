#pragma once
// Boxing as a player plays it: a bot that punches each log a moment after it pops up and leaves
// the animals alone, and a player who taps now and then without looking.
#include <random>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission11bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// Sees what stands on the stump and punches a log once it has been up long enough for a player to
// tell it from an animal; an animal he never touches.
class PunchingBot {
public:
    static constexpr int kReactionSteps = 12;  // a fifth of a second

    void operator()(MissionRun& run) {
        const eng::Instance* log = run.first("tronco_box");
        if (!log || run.first("animalitos")) {
            log_seen_for_ = 0;
            return;
        }
        if (++log_seen_for_ == kReactionSteps) run.tap(640, 360);
    }

private:
    int log_seen_for_ = 0;
};

// A tap now and then, one step in twenty on average, whatever stands on the stump.
inline missiontest::Player random_taps(uint64_t seed) {
    return [taps = std::mt19937{unsigned(seed)}](MissionRun& r) mutable {
        if (taps() % 20 == 0) r.tap(640, 360);
    };
}

inline missiontest::MissionPlayers players() {
    return {11, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return PunchingBot(); }, random_taps};
}

}  // namespace mission11bot
