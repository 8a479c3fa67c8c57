#pragma once
// Archer as a player plays it: a bot that keeps the bow fully drawn and lets go when the swinging
// bow points where an arrow will meet a balloon; and a careless player who holds and lets go at
// random.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/game.h"
#include "engine/types.h"
#include "tests/missions/mission_players.h"

namespace mission30bot {

using missiontest::MissionRun;

// The clock's 20 seconds, and a second to spare.
constexpr int kPlaySteps = 21 * 60;

// What a few shots teach. The bow swings 2 degrees a step between level and 76; an arrow leaves
// 73 units along it. A bow held 26 steps is fully drawn, and such an arrow leaves at 18 units a
// step and falls 1/36 of a unit a step faster every step. A balloon sinks easing to about 1.5 units
// a step (each step its fall speed grows by the gravity and then keeps 98.2 % of itself) and pops
// from y 5 on, when an arrow's shaft passes within about 30 units of its middle.
constexpr double kSwing = 2, kTop = 75, kNock = 73;
constexpr int kFullDrawSteps = 26;
constexpr double kArrowSpeed = 0.973 / 0.009 / 6;
constexpr double kFall = 10.0 / 360;
constexpr double kBalloonKeeps = 1 / (1 + 1.1 / 60);
constexpr double kHalfShaft = 28, kReach = 28, kPoppableBelow = 8;
constexpr int kLookAhead = 80, kLongestFlight = 90;

struct Vec {
    double x = 0, y = 0;
};

// The bow as the bot follows it: its angle for a release in the coming step, and its way.
struct Bow {
    double angle = 0;
    bool up = true;
    void swing() {
        if (angle <= 0) up = true;
        if (angle >= kTop) up = false;
        angle += up ? kSwing : -kSwing;
    }
};

class ArcherBot {
public:
    void operator()(MissionRun& run) {
        eng::Instance* archer = run.first("arquero1_new");
        if (!archer) return;
        const Vec hand{archer->x, archer->y};
        see_balloons(run);
        if (!bow_) learn_the_bow(run, hand);
        if (!bow_) return;
        bow_->swing();  // the angle a release in the coming step would use
        if (!holding_) {
            run.press(640, 400);
            holding_ = true;
            held_ = 0;
            return;
        }
        ++held_;
        if (held_ < kFullDrawSteps) return;
        if (std::optional<int> target = balloon_met_now(hand)) {
            run.release(640, 400);
            holding_ = false;
            aimed_at_.insert(*target);
        }
    }

private:
    struct Balloon {
        Vec at, speed;
        bool seen_twice = false;
    };

    void see_balloons(MissionRun& run) {
        std::map<int, Balloon> now;
        for (eng::Instance* b : run.all("globorojo")) {
            Balloon seen{{b->x, b->y}, {}, false};
            if (auto before = balloons_.find(b->id()); before != balloons_.end()) {
                seen.speed = {b->x - before->second.at.x, b->y - before->second.at.y};
                seen.seen_twice = true;
            }
            now[b->id()] = seen;
        }
        balloons_ = std::move(now);
    }

    // Two taps in a row: each looses an undrawn arrow on the bow, which shows its angle and way.
    void learn_the_bow(MissionRun& run, Vec hand) {
        std::set<int> arrows;
        for (eng::Instance* a : run.all("flecharoja_new")) {
            arrows.insert(a->id());
            if (seen_arrows_.count(a->id())) continue;
            const double angle = eng::point_direction(hand.x, hand.y, a->x, a->y);
            angles_.push_back(2 * std::round((angle > 180 ? angle - 360 : angle) / 2));
        }
        seen_arrows_ = arrows;
        if (angles_.size() >= 2) {
            // The second tap used the angle the bow had one step before this one.
            bow_ = Bow{angles_[1], angles_[1] > angles_[0]};
            return;
        }
        if (taps_ < 2) {
            run.tap(640, 400);
            ++taps_;
        }
    }

    // A balloon an arrow loosed in the coming step would meet, if any.
    std::optional<int> balloon_met_now(Vec hand) const {
        const double a = eng::deg2rad(bow_->angle);
        Vec p{hand.x + kNock * std::cos(a), hand.y - kNock * std::sin(a)};
        Vec v{kArrowSpeed * std::cos(a), -kArrowSpeed * std::sin(a)};
        std::map<int, std::pair<Vec, double>> sinking;  // where each balloon is, and its fall speed
        for (const auto& [id, b] : balloons_)
            if (b.seen_twice && !aimed_at_.count(id)) sinking[id] = {b.at, b.speed.y};
        for (int t = 1; t <= kLongestFlight; ++t) {
            v.y += kFall;
            p = {p.x + v.x, p.y + v.y};
            if (p.y > 760 || p.x > 1400) break;
            const double len = std::hypot(v.x, v.y);
            const Vec along{v.x / len, v.y / len};
            for (auto& [id, place] : sinking) {
                auto& [at, fall] = place;
                fall = (fall + kFall) * kBalloonKeeps;
                at.y += fall;
                at.x += balloons_.at(id).speed.x;
                if (at.y <= kPoppableBelow) continue;
                const Vec d{at.x - p.x, at.y - p.y};
                const double on = std::clamp(d.x * along.x + d.y * along.y, -kHalfShaft, kHalfShaft);
                if (std::hypot(d.x - on * along.x, d.y - on * along.y) < kReach) return id;
            }
        }
        return std::nullopt;
    }

    std::map<int, Balloon> balloons_;
    std::set<int> seen_arrows_, aimed_at_;
    std::vector<double> angles_;
    std::optional<Bow> bow_;
    int taps_ = 0;
    bool holding_ = false;
    int held_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {30, kPlaySteps, [](uint64_t) -> missiontest::Player { return ArcherBot{}; },
            missiontest::random_holds};
}

}  // namespace mission30bot
