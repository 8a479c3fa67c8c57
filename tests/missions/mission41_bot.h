#pragma once
// Platforms as a player plays it: watch which way the runner goes, and tap when a ledge one row up
// has its near edge a short way ahead of him and nothing hangs over his head; and someone who taps
// at random.
#include <cmath>
#include <optional>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission41bot {

using missiontest::MissionRun;

// The clock gives 45 seconds; a run that outlasts it has lost.
constexpr int kClockAndSome = 50 * 60;

class ClimbBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* runner = run.first("player_41");
        if (!runner) return;
        const double x = runner->x, y = runner->y;
        const bool seen_before = last_.has_value();
        const double dx = seen_before ? x - last_->first : 0, dy = seen_before ? y - last_->second : 0;
        last_ = {x, y};
        // Running on level ground: he moves sideways and not up or down.
        if (!seen_before || std::abs(dy) > 0.2 || std::abs(dx) < 1) return;
        const eng::Rect him = runner->bbox();
        const double side = dx > 0 ? 1 : -1;
        bool head_clear = true, ledge_ahead = false;
        for (const eng::Instance* ledge : run.all("plataforma_41")) {
            const eng::Rect box = ledge->bbox();
            const double above = him.b - box.t;
            const bool over_him = box.l < him.r + kMargin && box.r > him.l - kMargin;
            if (above > 1 && above < kHeadroom && over_him) head_clear = false;
            if (above < kRowUp - 20 || above > kRowUp + 20) continue;
            const double gap = side > 0 ? box.l - x : x - box.r;
            if (gap >= kJumpFrom && gap <= kJumpTo) ledge_ahead = true;
        }
        if (head_clear && ledge_ahead) run.tap(640, 400);
    }

private:
    static constexpr double kRowUp = 95;  // the ledges stand a row apart
    // Taken off this far short of a ledge, he clears its edge on the way up and lands on it.
    static constexpr double kJumpFrom = 55, kJumpTo = 85;
    // A ledge one row over his head stops a jump; two rows up leaves room for it.
    static constexpr double kHeadroom = 1.5 * kRowUp, kMargin = 10;
    std::optional<std::pair<double, double>> last_;
};

inline missiontest::MissionPlayers players() {
    return {41, kClockAndSome, [](uint64_t) -> missiontest::Player { return ClimbBot{}; },
            missiontest::random_taps};
}

}  // namespace mission41bot
