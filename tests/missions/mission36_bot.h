#pragma once
// Sword as a player plays it: a bot that follows the arrow around the swordsman and throws when a
// sword let go now would meet a monster on its way, and a player who taps at random.
#include <cmath>
#include <map>
#include <string>

#include "engine/game.h"
#include "engine/render/sprites.h"
#include "tests/missions/mission_players.h"

namespace mission36bot {

using missiontest::MissionRun;

// Five monsters come in turn, the last one about sixteen seconds after the start.
constexpr int kHalfMinute = 30 * 60;

class SwordBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* man = run.first("p1j4_2");
        if (!man) return;
        if (!seen_) {
            // The run's first steps, before the bot looks, each carried him a stride from his place.
            aim_ = std::fmod(std::abs(man->x - kStartX) / kStride * kAimTurn, 360);
            seen_ = true;
        } else if (man->x != last_x_) {
            aim_ = std::fmod(aim_ + kAimTurn, 360);  // the arrow turns in every step he runs
        }
        last_x_ = man->x;
        track_monsters(run);
        if (man->sprite->name != "spr_p1j4_ce") return;
        if (sword_would_hit(run, man->x, man->y)) run.tap(640, 360);
    }

private:
    void track_monsters(MissionRun& run) {
        std::map<int, double> now;
        for (const eng::Instance* m : run.all("enemigo36")) {
            now[m->id()] = m->x;
            auto was = last_mx_.find(m->id());
            if (was != last_mx_.end() && was->second != m->x) walk_[m->id()] = was->second - m->x;
        }
        last_mx_ = now;
    }

    // Steps a sword thrown along the arrow now as the world steps it, and asks whether its middle
    // passes well inside some monster's box before it reaches a pillar or the ground.
    bool sword_would_hit(MissionRun& run, double x, double y) const {
        const double r = aim_ * kPi / 180;
        double vx = kThrowSpeed * std::cos(r), vy = -kThrowSpeed * std::sin(r);
        for (int k = 1; k <= kLookAhead; ++k) {
            vy += kGravity;
            x += vx;
            y += vy;
            if (x < kLeftPillar || x > kRightPillar || y > kGround) return false;
            for (const eng::Instance* m : run.all("enemigo36")) {
                const eng::Rect b = m->bbox();
                const auto walk = walk_.find(m->id());
                const double dx = -(walk == walk_.end() ? kMonsterWalk : walk->second) * k;
                if (x > b.l + dx + kMargin && x < b.r + dx - kMargin && y > b.t + kMargin &&
                    y < b.b - kMargin)
                    return true;
            }
        }
        return false;
    }

    static constexpr double kPi = 3.14159265358979323846;
    // What a player learns from a few throws: the sword's speed and fall, the arrow's turn, his
    // stride, and where the pillars and the ground stand.
    static constexpr double kThrowSpeed = 15, kGravity = 40.0 / (0.1 * 3600), kAimTurn = 6, kStride = 8;
    static constexpr double kStartX = 300, kLeftPillar = 94, kRightPillar = 1182, kGround = 600;
    static constexpr double kMonsterWalk = 3, kMargin = 14;
    static constexpr int kLookAhead = 150;

    double aim_ = 0, last_x_ = 0;
    bool seen_ = false;
    std::map<int, double> last_mx_, walk_;
};

inline missiontest::MissionPlayers players() {
    return {36, kHalfMinute, [](uint64_t) -> missiontest::Player { return SwordBot{}; },
            missiontest::random_taps};
}

}  // namespace mission36bot
