#pragma once
// Warrior as a player plays it: a bot that learns where the turning aim points from a first tap
// (the dropped mace shows it), then stops the aim at a monster and charges just enough for the
// mace's arc to reach it; and a careless player who throws it straight up at the ceiling, full
// strength, time after time, and has it come down on his head.
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/game.h"
#include "engine/types.h"
#include "tests/missions/mission_players.h"

namespace mission32bot {

using missiontest::MissionRun;

constexpr int kThreeMinutesOfPlay = 3 * 60 * 60;

// What a few throws teach: the aim turns 5° a step while no finger is down; each held step adds
// 2.5 to the charge (100 at most); a mace starts 74 units out along the aim at a fifth of a unit a
// step per point of charge, loses about 0.2 % of its speed a step and falls 0.139 units a step
// faster every step. A monster is some 80 units across, the mace 28.
constexpr double kTurn = 5;
constexpr double kChargePerStep = 2.5;
constexpr int kFullHold = 40;
constexpr double kMaceOut = 74;
constexpr double kSpeedPerCharge = 0.2;
constexpr double kDrag = 0.002;
constexpr double kFall = 50.0 / (0.1 * 3600);
constexpr double kNearEnough = 22;

struct Shot {
    int wait;  // steps of turning before the press
    int hold;  // steps held
    double miss;
};

// How close a mace thrown along `aim` with `hold` steps of charge from a hand at (hx, hy) passes
// to (tx, ty).
inline double miss_by(double hx, double hy, double aim, int hold, double tx, double ty) {
    double x = hx + eng::lengthdir_x(kMaceOut, aim), y = hy + eng::lengthdir_y(kMaceOut, aim);
    const double speed = hold * kChargePerStep * kSpeedPerCharge;
    double vx = eng::lengthdir_x(speed, aim), vy = eng::lengthdir_y(speed, aim);
    double best = std::hypot(tx - x, ty - y);
    for (int k = 0; k < 200; ++k) {
        vy += kFall;
        vx *= 1 - kDrag;
        vy *= 1 - kDrag;
        x += vx;
        y += vy;
        best = std::min(best, std::hypot(tx - x, ty - y));
        if (x < 40 || x > 1240 || y < 30 || y > 600) break;
    }
    return best;
}

class WarriorBot {
public:
    // The seed sets how long the bot looks before its first tap, so each seed meets the aim at
    // another angle.
    explicit WarriorBot(uint64_t seed) : look_(int(7 * seed)) {}
    // A thrower who does not aim at the monsters: every throw at `angle`, at full charge.
    static WarriorBot heedless(uint64_t seed, double angle) {
        WarriorBot b(seed);
        b.heedless_angle_ = angle;
        return b;
    }

    void operator()(MissionRun& run) {
        eng::Instance* warrior = run.first("2p1j2");
        if (!warrior) return;
        const bool maces = !run.all("mazasc").empty();
        // What the finger did before the last step decides whether the aim turned in it.
        if (known_ && !held_before_) aim_ = std::fmod(aim_ + kTurn, 360);
        if (tapped_before_ && maces) {
            const eng::Instance* mace = run.all("mazasc").back();
            // The mace was dropped where the aim pointed before the step turned it.
            aim_ = std::fmod(
                eng::point_direction(warrior->x, warrior->y, mace->xprevious, mace->yprevious) + kTurn, 360);
            known_ = true;
        }
        tapped_before_ = false;
        held_before_ = false;

        if (hold_left_ > 0) {
            if (--hold_left_ > 0) {
                held_before_ = true;
                return;
            }
            run.release(640, 360);
            plan_.reset();
            return;
        }
        if (look_ > 0) {
            --look_;
            return;
        }
        if (maces) return;  // the last throw first: it may still come back
        if (!known_) {
            run.tap(640, 360);
            tapped_before_ = true;
            return;
        }
        if (!plan_) plan_ = heedless_angle_ ? heedless() : plan(run, *warrior);
        if (!plan_) return;
        if (plan_->wait > 0) {
            --plan_->wait;
            return;
        }
        run.press(640, 360);
        held_before_ = true;
        hold_left_ = plan_->hold;
    }

private:
    std::optional<Shot> plan(MissionRun& run, const eng::Instance& warrior) const {
        std::optional<Shot> best;
        for (eng::Instance* monster : run.all("enemigo_j32")) {
            const eng::Rect box = monster->bbox();
            const double tx = (box.l + box.r) / 2, ty = (box.t + box.b) / 2;
            for (int wait = 0; wait < 72; ++wait) {
                const double aim = std::fmod(aim_ + kTurn * wait, 360);
                for (int hold = kFullHold; hold >= 16; --hold) {
                    const double miss = miss_by(warrior.x, warrior.y, aim, hold, tx, ty);
                    if (miss > kNearEnough) continue;
                    // Soonest first, then the straightest (hardest) throw.
                    const double score = wait + (kFullHold - hold) * 0.2 + miss * 0.05;
                    if (!best || score < best->wait + (kFullHold - best->hold) * 0.2 + best->miss * 0.05)
                        best = Shot{wait, hold, miss};
                }
            }
        }
        return best;
    }

    std::optional<Shot> heedless() const {
        const double turn = std::fmod(*heedless_angle_ - aim_ + 360, 360);
        return Shot{int(std::lround(turn / kTurn)) % 72, kFullHold, 0};
    }

    std::optional<double> heedless_angle_;
    int look_ = 0, hold_left_ = 0;
    bool known_ = false, held_before_ = false, tapped_before_ = false;
    double aim_ = 0;
    std::optional<Shot> plan_;
};

inline missiontest::MissionPlayers players() {
    return {32, kThreeMinutesOfPlay, [](uint64_t seed) -> missiontest::Player { return WarriorBot(seed); },
            [](uint64_t seed) -> missiontest::Player { return WarriorBot::heedless(seed, 90); }};
}

}  // namespace mission32bot
