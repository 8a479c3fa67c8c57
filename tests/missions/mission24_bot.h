#pragma once
// Bat as a player plays it: a bot that beats the wings whenever the bat sinks below the middle of
// the next gap between the pipes, and a player who taps at random.
#include <optional>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission24bot {

using missiontest::MissionRun;

// The way out is some thirty seconds of flight from the start.
constexpr int kMinuteOfPlay = 60 * 60;

class BatBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* bat = run.first("murcielagoj24");
        if (!bat) return;
        const eng::Rect me = bat->bbox();
        const double y = (me.t + me.b) / 2;
        const double vy = last_y_ ? y - *last_y_ : 0;
        last_y_ = y;
        if (!started_) {
            run.tap(640, 360);
            started_ = true;
            return;
        }
        // A beat lifts it well above where it was: beat only once it sinks below the gap's middle,
        // a little low, and never while it is still rising from the last one.
        if (y > gap_middle(run, me) + kBeatBelow && vy > -1) run.tap(640, 360);
    }

private:
    // The middle of the gap of the first pipe pair whose far side is still ahead of the bat.
    static double gap_middle(MissionRun& run, const eng::Rect& me) {
        std::optional<eng::Rect> standing;
        for (const eng::Instance* pipe : run.all("tubo_j24")) {
            const eng::Rect box = pipe->bbox();
            if (box.r >= me.l && (!standing || box.l < standing->l)) standing = box;
        }
        if (!standing) return 360;
        double top = 104;
        for (const eng::Instance* pipe : run.all("tubo_techo_j24"))
            if (pipe->bbox().l == standing->l) top = pipe->bbox().b;
        return (top + standing->t) / 2;
    }

    static constexpr double kBeatBelow = 30;
    std::optional<double> last_y_;
    bool started_ = false;
};

inline missiontest::MissionPlayers players() {
    return {24, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return BatBot{}; },
            missiontest::random_taps};
}

}  // namespace mission24bot
