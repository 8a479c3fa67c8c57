#pragma once
// Swim as a player plays it: a swimmer who watches the fish coming, knows how a kick lifts him and
// how he sinks between kicks, and picks the height to swim at so that no fish crosses him, making
// for the hatch when the way is clear; and a player who taps at random.
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission31/agente_nada.h"
#include "tests/missions/mission_players.h"

namespace mission31bot {

using missiontest::MissionRun;

// The swim itself takes some twenty seconds; a minute is ample.
constexpr int kMinuteOfPlay = 60 * 60;

// How the agent moves, in units and steps: a kick adds its push to his speed, then each step the
// sea's gravity pulls and the water's drag slows him.
struct SwimModel {
    double kick_vx, kick_vy, pull, drag;

    static SwimModel of(eng::Game& g) {
        const double per_step = g.physics().scale() * eng::kStepsPerSecond;  // m/s per unit/step
        const double kg = agente_nada::kMassKg;
        return {agente_nada::kKickX / kg / per_step, agente_nada::kKickY / kg / per_step,
                g.physics().gravity_y() / eng::kStepsPerSecond / per_step,
                1 / (1 + agente_nada::kWaterDrag / eng::kStepsPerSecond)};
    }
};

struct Fish {
    eng::Rect box;
    double pace;  // units per step to the left
};

class SwimmerBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* agent = run.first("agente_nada");
        const eng::Instance* goal = run.first("submarine");
        if (!agent || !goal) return;
        const SwimModel model = SwimModel::of(run.game());
        const eng::Rect me = agent->bbox();
        const double vx = last_ ? me.l - last_->l : 0, vy = last_ ? me.t - last_->t : 0;
        last_ = me;
        const std::vector<Fish> fish = watch_fish(run);
        if (!started_) {
            run.tap(640, 360);
            started_ = true;
            return;
        }
        // The height to keep for a while before making for the hatch: the hatch's own when no fish
        // is in the way, else the nearest safe one.
        double best_score = -std::numeric_limits<double>::infinity();
        bool kick_now = false;
        for (int turn : kTurns) {
            for (double lane = kTop; lane <= kBottom; lane += kLaneStep) {
                const Plan plan = fly(model, me, vx, vy, {lane, turn, goal->y}, fish, goal->x, goal->y);
                const double score = plan.survives - std::abs(lane - goal->y) / 1000.0 - turn / 1e6;
                if (score > best_score) {
                    best_score = score;
                    kick_now = plan.first_kick;
                }
            }
        }
        if (kick_now) run.tap(640, 360);
    }

private:
    struct Plan {
        double survives;  // steps before the first touch (the horizon, or more once on the hatch)
        bool first_kick;
    };

    // A height to swim at, and from which step on another.
    struct Route {
        double lane;
        int turn;
        double then;
    };

    // Follows a simple rule for the horizon, kick whenever below the route's height and not already
    // rising, and says how long it keeps clear of fish, surface and seabed.
    static Plan fly(const SwimModel& m, eng::Rect me, double vx, double vy, const Route& route,
                    const std::vector<Fish>& fish, double hatch_x, double hatch_y) {
        Plan plan{0, false};
        for (int t = 0; t < kHorizon; ++t) {
            const double lane = t < route.turn ? route.lane : route.then;
            const bool kick = (me.t + me.b) / 2 > lane && vy >= kStillRising;
            if (t == 0) plan.first_kick = kick;
            if (kick) {
                vx += m.kick_vx;
                vy += m.kick_vy;
            }
            vy = (vy + m.pull) * m.drag;
            vx *= m.drag;
            me = {me.l + vx, me.t + vy, me.r + vx, me.b + vy};
            if (me.l <= hatch_x && hatch_x <= me.r && me.t <= hatch_y && hatch_y <= me.b) {
                plan.survives = kHorizon + 1;
                return plan;
            }
            // Past the hatch there is no way back: as good as caught.
            if (me.t < kSurface || me.b > kSeabed || me.l > hatch_x) return plan;
            for (const Fish& f : fish) {
                const double dx = f.pace * (t + 1);
                const eng::Rect box{f.box.l - dx - kMargin, f.box.t - kMargin, f.box.r - dx + kMargin,
                                    f.box.b + kMargin};
                if (box.overlaps(me)) return plan;
            }
            plan.survives = t + 1;
        }
        return plan;
    }

    // Every fish on its way, with its pace from where it was a step ago.
    std::vector<Fish> watch_fish(MissionRun& run) {
        std::vector<Fish> out;
        std::map<int, double> seen;
        for (const char* kind : {"pez31_1", "pez31_2", "pez31_3", "pez31_4", "pez31_5"}) {
            for (const eng::Instance* f : run.all(kind)) {
                const auto before = fish_x_.find(f->id());
                const double pace = before != fish_x_.end() ? before->second - f->x : kUnknownPace;
                seen[f->id()] = f->x;
                out.push_back({f->bbox(), pace > 0 ? pace : kUnknownPace});
            }
        }
        fish_x_ = std::move(seen);
        return out;
    }

    static constexpr int kHorizon = 110;
    static constexpr int kTurns[] = {kHorizon, 20, 45, 70};
    static constexpr double kTop = 60, kBottom = 590, kLaneStep = 10;
    static constexpr double kSurface = 22, kSeabed = 628;  // the water's limits, a little inside
    static constexpr double kMargin = 3;
    static constexpr double kStillRising = -0.5;
    static constexpr double kUnknownPace = 2;

    std::optional<eng::Rect> last_;
    std::map<int, double> fish_x_;
    bool started_ = false;
};

inline missiontest::MissionPlayers players() {
    return {31, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return SwimmerBot{}; },
            missiontest::random_taps};
}

}  // namespace mission31bot
