#pragma once
// The crushing columns as a player plays them: a bot that waits beside each column until it is
// going up and will stay above the man's head for as long as he needs to walk under it, learning
// each column's wait at the top as it sees it; and a player who puts a finger down and lifts it at
// random.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission26bot {

using missiontest::MissionRun;

// Six columns with a cycle of four seconds at the most each, and nine seconds of walking.
constexpr int kMinuteOfPlay = 60 * 60;

class ColumnsBot {
public:
    void operator()(MissionRun& run) {
        ++now_;
        const eng::Instance* man = run.first("hombre_lentes");
        if (!man) return;
        for (const eng::Instance* c : run.all("columna")) watch(*c, man->bbox().b);
        const bool walk = may_walk(run, man->bbox());
        if (walk && !held_) run.press(640, 400);
        if (!walk && held_) run.release(640, 400);
        held_ = walk;
    }

private:
    enum class Phase { first_wait, falling, resting, rising, waiting };
    struct Column {
        double y = 0;
        Phase phase = Phase::first_wait;
        int since = 0;              // step at which this phase was first seen
        std::optional<int> wait;    // its wait at the top, once seen whole
        double height_below_y = 0;  // from its y to the bottom of its box
    };

    // What a player reads from a column's movement since the last look.
    void watch(const eng::Instance& c, double floor_top) {
        const auto [it, fresh] = columns_.try_emplace(c.id());
        Column& col = it->second;
        col.height_below_y = c.bbox().b - c.y;
        if (!fresh) {
            Phase seen = col.phase;
            if (c.y > col.y + 0.5)
                seen = Phase::falling;
            else if (c.y < col.y - 0.5)
                seen = Phase::rising;
            else if (c.bbox().b >= floor_top - 0.5)
                seen = Phase::resting;
            else if (col.phase == Phase::rising)
                seen = Phase::waiting;
            if (seen != col.phase) {
                if (col.phase == Phase::waiting && seen == Phase::falling) col.wait = now_ - col.since;
                col.phase = seen;
                col.since = now_;
            }
        }
        col.y = c.y;
    }

    // Where its bottom will be `ahead` steps from now at the earliest it may come down, as the
    // briefing and its own past tell: up 8 a step to the top, a wait, down 32 a step.
    static double bottom_after(const Column& col, int waited_already, int ahead, double floor_top) {
        if (col.phase == Phase::falling || col.phase == Phase::resting || col.phase == Phase::first_wait)
            return floor_top;  // it is down or may come down at any moment
        const int wait = std::max(0, col.wait.value_or(kShortestWait) - kWaitSlack);
        double y = col.y;
        bool up = col.phase == Phase::waiting;
        int waited = up ? waited_already : 0;
        for (int k = 0; k < ahead; ++k) {
            if (!up) {
                y -= kRise;
                up = y <= kTop;
            } else if (waited < wait) {
                ++waited;
            } else {
                y += kFall;
            }
        }
        return std::min(y + col.height_below_y, floor_top);
    }

    // Whether to walk in this step: always while under a column, and from a gap only if the column
    // ahead will stay clear of his head until he is through.
    bool may_walk(MissionRun& run, const eng::Rect& him) const {
        std::vector<const eng::Instance*> ahead;
        for (const eng::Instance* c : run.all("columna")) ahead.push_back(c);
        std::sort(ahead.begin(), ahead.end(), [](auto* a, auto* b) { return a->x < b->x; });
        for (const eng::Instance* c : ahead) {
            const eng::Rect box = c->bbox();
            if (box.r < him.l - kMargin) continue;  // behind him
            const Column& col = columns_.at(c->id());
            const int waited = now_ - col.since;
            for (int j = 1; him.l + kWalk * j <= box.r + kMargin; ++j) {
                const bool under = him.r + kWalk * j >= box.l - kMargin;
                if (under && bottom_after(col, waited, j, him.b) >= him.t - kMargin) {
                    // Already under it, going on is the only way out; else wait where he stands.
                    return him.r >= box.l - kMargin;
                }
            }
            return true;  // the first column ahead lets him through; he decides again in the gap
        }
        return true;  // past every column, on to the door
    }

    static constexpr double kWalk = 2, kRise = 8, kFall = 32, kTop = 50, kMargin = 2;
    static constexpr int kShortestWait = 30, kWaitSlack = 2;
    std::map<int, Column> columns_;
    int now_ = 0;
    bool held_ = false;
};

inline missiontest::MissionPlayers players() {
    return {26, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return ColumnsBot{}; },
            missiontest::random_holds};
}

}  // namespace mission26bot
