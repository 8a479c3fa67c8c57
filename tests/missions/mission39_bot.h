#pragma once
// Rain as a player plays it: a bot that watches the drops fall and turns the bearer so that none
// meets him, and someone who taps now and then without looking up.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission39bot {

using missiontest::MissionRun;

// The clock's 30 seconds, and a few to spare.
constexpr int kPlaySteps = 33 * 60;

// Sees the bearer and the drops. A drop falls straight down; its speed and its gain in speed come
// from its last three places (a drop seen for the first time was just made, at rest, and gains as
// much as the others do). It taps when turning now keeps the bearer dry longer than walking on,
// whatever he does after.
class RainBot {
public:
    void operator()(MissionRun& run) {
        eng::Instance* bearer = run.first("jugador1j12");
        if (!bearer) return;
        const int dir = bearer_x_ ? (bearer->x > *bearer_x_   ? 1
                                     : bearer->x < *bearer_x_ ? -1
                                                              : last_dir_)
                                  : 1;
        last_dir_ = dir;
        bearer_x_ = bearer->x;
        std::vector<Window> windows = drop_windows(run, bearer->bbox(), bearer->x);
        const bool turn = best_plan_turns_now(bearer->x, dir, windows);
        if (turn) run.tap(640, 360);
    }

private:
    static constexpr int kHorizon = 120;
    static constexpr double kWalk = 4, kLeftTurn = 100, kRightTurn = 1180;
    static constexpr double kHalfWidth = 30 + 6 + 4;  // bearer and drop half widths, and a margin

    struct Window {
        double x;
        int from, to;  // the steps ahead in which the drop is level with the bearer
    };
    struct Track {
        double y, vy;
        bool moving;
    };

    static int to_or_end(int to) { return to < 0 ? kHorizon : to; }

    std::vector<Window> drop_windows(MissionRun& run, const eng::Rect& bearer, double bearer_x) {
        std::map<int, Track> seen;
        std::vector<Window> out;
        for (eng::Instance* d : run.all("aguaj12")) {
            auto before = tracks_.find(d->id());
            Track t{d->y, 0, false};
            if (before != tracks_.end()) {
                t.vy = d->y - before->second.y;
                t.moving = true;
                if (before->second.moving && t.vy > before->second.vy) gain_ = t.vy - before->second.vy;
            }
            seen[d->id()] = t;
            const eng::Rect box = d->bbox();
            const double half = (box.b - box.t) / 2;
            double y = d->y, v = t.vy;
            int from = -1, to = -1;
            for (int k = 1; k <= kHorizon; ++k) {
                v += gain_;
                y += v;
                const bool level = y + half > bearer.t - 6 && y - half < bearer.b;
                if (level && from < 0) from = k;
                if (!level && from >= 0) {
                    to = k - 1;
                    break;
                }
            }
            // One he cannot reach before it has fallen past him does not matter.
            const bool reachable = std::abs(d->x - bearer_x) < kWalk * to_or_end(to) + kHalfWidth;
            if (from >= 0 && reachable) out.push_back({d->x, from, to_or_end(to)});
        }
        tracks_ = std::move(seen);
        return out;
    }

    // How long he can stay dry, at best, if he turns now or not: every way he could walk is
    // followed at once, one place to the next, as the set of places and headings still dry after
    // each step. Past an edge he turns by himself, as he does in the game.
    static constexpr int kSpan = 2 * kHorizon + 1;  // place i is x0 + kWalk * (i - kHorizon)
    using Wet = std::vector<std::array<uint8_t, kSpan>>;

    static int dry_steps(double x0, int dir, bool flip_now, const Wet& wet) {
        auto heading_after_edges = [&](int i, int d) {
            const double x = x0 + kWalk * (i - kHorizon);
            return x > kRightTurn ? -1 : x < kLeftTurn ? 1 : d;
        };
        // dry[i][0] heading left, dry[i][1] heading right, before this step's choice.
        std::vector<std::array<uint8_t, 2>> dry(kSpan, {0, 0}), next(kSpan, {0, 0});
        const int start = heading_after_edges(kHorizon, dir);
        dry[kHorizon][(flip_now ? -start : start) > 0] = 1;
        for (int k = 1; k <= kHorizon; ++k) {
            bool any = false;
            for (auto& n : next) n = {0, 0};
            // After k - 1 steps he is at most k - 1 places from where he stands.
            for (int i = std::max(1, kHorizon - k); i <= std::min(kSpan - 2, kHorizon + k); ++i)
                for (int h = 0; h < 2; ++h) {
                    if (!dry[i][h]) continue;
                    // The first step's heading is chosen already; after it, either heading.
                    for (int d :
                         k == 1 ? std::array<int, 2>{h ? 1 : -1, h ? 1 : -1} : std::array<int, 2>{-1, 1}) {
                        const int j = i + d;
                        if (wet[k][j]) continue;
                        next[j][heading_after_edges(j, d) > 0] = 1;
                        any = true;
                    }
                }
            if (!any) return k - 1;
            std::swap(dry, next);
        }
        return kHorizon;
    }

    static bool best_plan_turns_now(double x0, int dir, const std::vector<Window>& windows) {
        Wet wet(kHorizon + 1);
        for (const Window& w : windows) {
            const int lo = std::max(0, int(std::ceil((w.x - kHalfWidth - x0) / kWalk)) + kHorizon);
            const int hi = std::min(kSpan - 1, int(std::floor((w.x + kHalfWidth - x0) / kWalk)) + kHorizon);
            for (int k = w.from; k <= w.to; ++k)
                for (int i = lo; i <= hi; ++i) wet[k][i] = 1;
        }
        // On a tie the bearer keeps walking, so the bot does not fidget.
        return dry_steps(x0, dir, true, wet) > dry_steps(x0, dir, false, wet);
    }

    std::map<int, Track> tracks_;
    double gain_ = 0;
    std::optional<double> bearer_x_;
    int last_dir_ = 1;
};

inline missiontest::MissionPlayers players() {
    return {39, kPlaySteps, [](uint64_t) -> missiontest::Player { return RainBot{}; },
            [](uint64_t seed) { return missiontest::random_taps(seed); }};
}

}  // namespace mission39bot
