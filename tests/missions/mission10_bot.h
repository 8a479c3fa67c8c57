#pragma once
// Frog as a player plays it: a bot that waits for the frog to face the log it wants, charges the
// jump that log needs and lets go; and a careless player who holds and lets go at random.
#include <cmath>
#include <optional>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission10bot {

using missiontest::MissionRun;

constexpr int kMinuteOfPlay = 60 * 60;

// What a few jumps teach: how far a charge throws the frog (units, for the squash 1 − xscale the
// frog shows when the finger lifts), and how far it can safely be thrown.
inline double jump_length(double charge) {
    return 1510 * charge - 38;
}
inline double charge_for(double length) {
    return (length + 38) / 1510;
}
constexpr double kLongestSafeJump = 390;
// Beyond this a frog stands on the far bank.
constexpr double kFarBank = 1235;

// The drawing angle from (x, y) to (tx, ty), in [0, 360).
inline double heading(double x, double y, double tx, double ty) {
    const double a = std::atan2(-(ty - y), tx - x) * 180 / 3.14159265358979;
    return a < 0 ? a + 360 : a;
}

// How many more steps until an angle that drops by one degree a step reaches `wanted`.
inline double turns_until(double angle, double wanted) {
    double d = std::fmod(angle - wanted, 360.0);
    return d < 0 ? d + 360 : d;
}

// Plays from what is on screen: the frog's place, the way it faces and how squashed it is, and the
// logs' places. Once the frog sits still it picks the furthest log (or the bank) within a safe jump,
// holds the moment the frog faces it, and lets go once the squash is right for the distance.
class FrogBot {
public:
    void operator()(MissionRun& run) {
        eng::Instance* frog = run.first("ranasalta");
        if (!frog) return;
        const bool still = seen_ && frog->x == last_x_ && frog->y == last_y_;
        last_x_ = frog->x, last_y_ = frog->y;
        seen_ = true;
        if (holding_) {
            if (1 - frog->xscale >= charge_ - 0.004) {
                run.release(640, 360);
                holding_ = false;
                target_.reset();
            }
            return;
        }
        if (!still) return;
        if (!target_) target_ = pick_target(run, *frog);
        if (!target_) return;
        const double wanted = heading(frog->x, frog->y, target_->x, target_->y);
        const double left = turns_until(frog->angle, wanted);
        if (left < 0.5 || left > 359.5) {
            charge_ = charge_for(std::hypot(target_->x - frog->x, target_->y - frog->y));
            run.press(640, 360);
            holding_ = true;
        }
    }

private:
    struct Point {
        double x, y;
    };

    static std::optional<Point> pick_target(MissionRun& run, const eng::Instance& frog) {
        if (kFarBank - frog.x <= kLongestSafeJump) return Point{kFarBank, frog.y};
        std::optional<Point> best;
        for (eng::Instance* log : run.all("troncoj10")) {
            const double d = std::hypot(log->x - frog.x, log->y - frog.y);
            if (d > kLongestSafeJump || log->x < frog.x + 100) continue;
            if (!best || log->x > best->x) best = Point{log->x, log->y};
        }
        return best;
    }

    bool seen_ = false, holding_ = false;
    double last_x_ = 0, last_y_ = 0, charge_ = 0;
    std::optional<Point> target_;
};

inline missiontest::MissionPlayers players() {
    return {10, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return FrogBot(); },
            missiontest::random_holds};
}

}  // namespace mission10bot
