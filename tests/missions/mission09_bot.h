#pragma once
// Jump as a player plays it: a bot that judges each squeeze from where the next pillar stands, and
// a player who always squeezes the spring all the way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission09bot {

using missiontest::MissionRun;

// Five jumps of two or three seconds each: a minute is far more than a won mission needs.
constexpr int kMinuteOfPlay = 60 * 60;

// The platforms left to right, as the player sees them.
inline std::vector<eng::Instance*> platforms_of(MissionRun& run) {
    std::vector<eng::Instance*> p = run.all("plataforma_j9");
    std::sort(p.begin(), p.end(), [](auto* a, auto* b) { return a->x < b->x; });
    return p;
}

// Plays from what is on screen. Once the agent has stood still for a few steps, it picks the next
// pillar to the right (or the door once none is left) and holds for as long as, from experience,
// lands him on its middle: a jump's strength grows with every step held, and the path under the
// scene's gravity is a parabola. What it has learnt is the full squeeze's start speed and the
// pull of gravity, in units per step, as a player learns the feel of a jump.
class JumpBot {
public:
    static constexpr double kFullLaunchRight = 11.0 * 3 / 7, kFullLaunchUp = 11, kGravity = 1.0 / 3;
    static constexpr int kFullHold = 100;

    void operator()(MissionRun& run) {
        const eng::Instance* agent = run.first("agente_spring");
        if (!agent) return;
        if (holding_ > 0) {
            if (holding_ == hold_for_) {
                run.release(640, 360);
                holding_ = 0;
                still_ = 0;
            } else {
                ++holding_;
            }
            return;
        }
        const bool still = std::abs(agent->x - last_x_) < 0.1 && std::abs(agent->y - last_y_) < 0.1;
        last_x_ = agent->x;
        last_y_ = agent->y;
        still_ = still ? still_ + 1 : 0;
        if (still_ < kSettle) return;

        double aim_x = 0, aim_top = 0;
        if (!next_target(run, *agent, aim_x, aim_top)) return;
        hold_for_ = best_hold(agent->x, agent->y, aim_x, aim_top);
        run.press(640, 360);
        holding_ = 1;
    }

private:
    static constexpr int kSettle = 5;

    // The middle of the next pillar's top to the right, or of the door on its ledge.
    static bool next_target(MissionRun& run, const eng::Instance& agent, double& x, double& top) {
        for (eng::Instance* p : platforms_of(run))
            if (p->bbox().l > agent.bbox().r) {
                x = p->x;
                top = p->bbox().t;
                return true;
            }
        const eng::Instance* door = run.first("puerta_exit");
        if (!door) return false;
        x = door->x;
        top = door->bbox().b;
        return true;
    }

    // Where a jump after `held` steps of squeezing comes down to the height `top`.
    static double landing_x(double x, double y, int held, double top) {
        const double c = double(held) / kFullHold;
        double vx = c * kFullLaunchRight, vy = -c * kFullLaunchUp;
        for (int t = 0; t < 600; ++t) {
            vy += kGravity;
            x += vx;
            y += vy;
            if (vy > 0 && y >= top) break;
        }
        return x;
    }

    static int best_hold(double x, double y, double aim_x, double aim_top) {
        int best = kFullHold;
        double best_miss = 1e9;
        for (int held = 1; held <= kFullHold; ++held) {
            const double miss = std::abs(landing_x(x, y, held, aim_top) - aim_x);
            if (miss < best_miss) best_miss = miss, best = held;
        }
        return best;
    }

    int holding_ = 0, hold_for_ = 0, still_ = 0;
    double last_x_ = -1, last_y_ = -1;
};

// Holds two seconds, lets go, again and again: every jump at full squeeze.
class FullSqueezes {
public:
    void operator()(MissionRun& run) {
        if (t_ % 130 == 0) run.press(640, 360);
        if (t_ % 130 == 120) run.release(640, 360);
        ++t_;
    }

private:
    int t_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {9, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return JumpBot{}; },
            [](uint64_t) -> missiontest::Player { return FullSqueezes{}; }};
}

}  // namespace mission09bot
