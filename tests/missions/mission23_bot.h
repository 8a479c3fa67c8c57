#pragma once
// Spider as a player plays it: a bot that watches the spears fly in, works out when each will
// reach the spider and at what height, and steers it up or lets it sink to the height that keeps
// clear of them, the nearest ones first; and a player who holds and lets go at random.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission23bot {

using missiontest::MissionRun;

// 850 units at half a unit a step is about half a minute; a minute is far more than a won run needs.
constexpr int kMinuteOfPlay = 60 * 60;

class SpiderBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* spider = run.first("arana");
        if (!spider) return;
        const eng::Rect me = spider->bbox();
        const double drift = seen_spider_ ? spider->x - spider_x_ : 0;
        const double sink = seen_spider_ ? spider->y - spider_y_ : 0;
        spider_x_ = spider->x;
        spider_y_ = spider->y;
        seen_spider_ = true;
        threats_.clear();
        for (const eng::Instance* spear : run.all("lanza_j23")) note(*spear, me, drift);
        target_ = best_height(me);
        steer(run, me.t, sink);
    }

private:
    struct Threat {
        double from, to;     // steps until it reaches the spider, and until it has gone past
        double top, bottom;  // the height it flies at
    };

    // Where each spear was last seen tells how fast it flies; one seen for the first time waits.
    void note(const eng::Instance& spear, const eng::Rect& me, double drift) {
        const eng::Rect box = spear.bbox();
        const auto last = last_x_.find(spear.id());
        const double speed = last == last_x_.end() ? 0 : spear.x - last->second;
        last_x_[spear.id()] = spear.x;
        if (speed - drift <= 0.1) return;
        const double closing = speed - drift;
        const double to = (me.r - box.l) / closing + kTimeMargin;
        if (to < 0) return;  // gone past
        threats_.push_back({(me.l - box.r) / closing - kTimeMargin, to, box.t, box.b});
    }

    // How far the spider's back may have gone `t` steps from now on its way to `goal`, answering
    // the finger after `lag` steps and moving at the given speeds.
    static double back_at(double now, double goal, double t, double lag, double climb, double sink) {
        const double moving = std::max(0.0, t - lag);
        if (goal < now) return std::max(goal, now - moving * climb);
        return std::min(goal, now + moving * sink);
    }

    // Whether the spider, making for `goal`, may come within `margin` of the spear while it
    // passes: anywhere between its quickest and its slowest way there.
    static bool meets(const Threat& th, double now, double goal, double height, double margin) {
        for (double t = std::max(0.0, th.from); t <= th.to; t += 1) {
            const double quick = back_at(now, goal, t, kQuickLag, kQuickClimb, kQuickSink);
            const double slow = back_at(now, goal, t, kSlowLag, kSlowClimb, kSlowSink);
            if (std::min(quick, slow) < th.bottom + margin &&
                std::max(quick, slow) + height > th.top - margin)
                return true;
        }
        return false;
    }

    // The height to make for: the one whose way there and stay there meet the fewest spears, the
    // soonest weighing most, and pass the fewest of the rest too close; then the one nearest the
    // present aim.
    double best_height(const eng::Rect& me) const {
        const double height = me.b - me.t;
        double best = me.t, best_cost = 1e18;
        for (double goal = kHighest; goal <= kLowest; goal += 2) {
            double cost = std::abs(goal - target_) * 0.01;
            for (const Threat& th : threats_) {
                const double soon = 1 + std::max(0.0, th.from) / 15;
                if (meets(th, me.t, goal, height, 0))
                    cost += 1000 / soon;
                else if (meets(th, me.t, goal, height, kMargin))
                    cost += 100 / soon;
            }
            if (cost < best_cost) best_cost = cost, best = goal;
        }
        return best;
    }

    // Climbs while below the aim, lets go above it; near it, holds against a fall and lets go of a
    // climb, which stops the spider dead.
    void steer(MissionRun& run, double back, double sink) {
        bool hold = held_;
        if (back > target_ + kDeadBand)
            hold = true;
        else if (back < target_ - kDeadBand)
            hold = false;
        else if (sink > 0.3)
            hold = true;
        else if (sink < -0.3)
            hold = false;
        if (hold && !held_) run.press(640, 400);
        if (!hold && held_) run.release(640, 400);
        held_ = hold;
    }

    // What a player learns in the first seconds: how high the spider can climb and how low it
    // hangs, how fast it goes up and down, and how long it takes to answer the finger.
    static constexpr double kHighest = 50, kLowest = 246;
    static constexpr double kQuickLag = 1, kQuickClimb = 6, kQuickSink = 3.3;
    static constexpr double kSlowLag = 5, kSlowClimb = 4.5, kSlowSink = 2.5;
    static constexpr double kDeadBand = 3, kMargin = 4 + kDeadBand, kTimeMargin = 3;

    std::map<int, double> last_x_;
    std::vector<Threat> threats_;
    double spider_x_ = 0, spider_y_ = 0;
    bool seen_spider_ = false;
    double target_ = 150;
    bool held_ = false;
};

inline missiontest::MissionPlayers players() {
    return {23, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return SpiderBot{}; },
            missiontest::random_holds};
}

}  // namespace mission23bot
