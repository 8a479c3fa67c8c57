#pragma once
// Road as a player drives it: a bot that watches the traffic coming down, picks the nearest
// stretch of road no vehicle will cross while it gets there and waits, swerves to it and hovers
// there with quick taps; and a careless player who taps at random.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission40bot {

using missiontest::MissionRun;

// Twenty-two seconds of traffic, with some to spare.
constexpr int kDriveSteps = 30 * 60;

class SwervingBot {
public:
    static constexpr double kSide = 4;        // units a step the car slides
    static constexpr double kRoadLeft = 372;  // the kerbs, with a margin
    static constexpr double kRoadRight = 908;
    static constexpr double kMargin = 8;  // units kept from any vehicle's side
    static constexpr double kLate = 10;   // steps kept before and after any vehicle's passing
    static constexpr double kWait = 90;   // steps the chosen stretch must stay clear once reached

    void operator()(MissionRun& run) {
        eng::Instance* car = run.first("automio");
        if (!car) return;
        const double moved = car->x - last_x_;
        last_x_ = car->x;
        if (moved == 0) return;  // the first step, or frozen
        const bool going_right = moved > 0;
        see_traffic(run, *car);
        const double target = clear_spot(*car);
        const bool want_right = target > car->x;
        if (want_right != going_right) run.tap(640, 360);
    }

private:
    struct Seen {
        eng::Rect box;
        double speed;  // units a step down, from its last two places
    };

    void see_traffic(MissionRun& run, const eng::Instance& car) {
        std::map<int, double> now;
        traffic_.clear();
        for (const char* kind : {"autoparapasar", "camionpasar", "auto_viene", "camionviene"})
            for (eng::Instance* v : run.all(kind)) {
                now[v->id()] = v->y;
                auto was = last_y_.find(v->id());
                if (was == last_y_.end() || v->y <= was->second) continue;
                const eng::Rect b = v->bbox();
                if (b.t > car.bbox().b) continue;  // already behind
                traffic_.push_back({b, v->y - was->second});
            }
        last_y_ = std::move(now);
    }

    // Whether the car, its middle at x, is clear of every vehicle from `from` to `to` steps ahead.
    bool clear(const eng::Instance& car, double x, double from, double to) const {
        const eng::Rect me = car.bbox();
        const double half = me.width() / 2 + kMargin;
        for (const Seen& s : traffic_) {
            if (s.box.r < x - half || s.box.l > x + half) continue;
            const double in = (me.t - s.box.b) / s.speed - kLate;
            const double out = (me.b - s.box.t) / s.speed + kLate;
            if (in < to && out > from) return false;
        }
        return true;
    }

    // The nearest place the car can slide to without meeting anything on the way, and wait at.
    double clear_spot(const eng::Instance& car) const {
        double best = car.x;
        double best_off = 1e9;
        for (double x = kRoadLeft; x <= kRoadRight; x += kSide) {
            const double trip = std::abs(x - car.x) / kSide;
            if (!clear(car, x, trip, trip + kWait)) continue;
            bool way_clear = true;
            for (double c = car.x; std::abs(c - x) > kSide && way_clear; c += (x > car.x ? kSide : -kSide))
                way_clear = clear(car, c, std::abs(c - car.x) / kSide - 2, std::abs(c - car.x) / kSide + 2);
            if (way_clear && std::abs(x - car.x) < best_off) best = x, best_off = std::abs(x - car.x);
        }
        return best;
    }

    double last_x_ = 0;
    std::map<int, double> last_y_;
    std::vector<Seen> traffic_;
};

inline missiontest::MissionPlayers players() {
    return {40, kDriveSteps, [](uint64_t) -> missiontest::Player { return SwervingBot(); },
            missiontest::random_taps};
}

}  // namespace mission40bot
