#pragma once
// Shot as a player plays it: a marksman who watches the needle run along the gauge and fires as it
// crosses the middle of the green zone, and a player who fires whenever he feels like it.
#include <cmath>
#include <optional>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission19bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// The middle of an instance's box, across.
inline double middle_x(const eng::Instance& i) {
    const eng::Rect b = i.bbox();
    return (b.l + b.r) / 2;
}

// Fires once on every pass of the needle over the green zone, in the step in which the needle is
// nearest its middle: from the needle's speed (seen between two steps) he knows the next step would
// take it further off. Presses before the cowboy has aimed or the drum is full are simply lost, as a
// player's would be.
struct Marksman {
    std::optional<double> last_x;
    void operator()(MissionRun& run) {
        const eng::Instance* needle = run.first("mira_normal");
        const eng::Instance* green = run.first("mira_verde");
        if (!needle || !green) return;
        const double x = middle_x(*needle);
        const double speed = last_x ? std::abs(x - *last_x) : 0;
        last_x = x;
        if (speed > 0 && std::abs(x - middle_x(*green)) <= speed / 2) run.tap(640, 400);
    }
};

inline missiontest::MissionPlayers players() {
    return {19, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return Marksman(); },
            missiontest::random_taps};
}

}  // namespace mission19bot
