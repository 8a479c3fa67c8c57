#pragma once
// Martians as a player plays it: a bot that fires when its shot will meet a blue ship first, and
// someone who taps all the time without looking.
#include <map>

#include "engine/game.h"
#include "engine/render/sprites.h"
#include "tests/missions/mission_players.h"

namespace mission15bot {

using missiontest::MissionRun;

// The clock's 45 seconds, and a second to spare.
constexpr int kPlaySteps = 46 * 60;

// Sees the gunner, the ships and their colours. A ship's speed comes from its last two places; a
// shot is known to start 50 above the gunner and rise 18 a step. It presses only when the first
// ship the shot would meet is blue, with a margin either way.
class MartianBot {
public:
    void operator()(MissionRun& run) {
        std::map<int, double> seen;
        for (eng::Instance* ship : run.all("martian")) seen[ship->id()] = ship->x;
        eng::Instance* gunner = run.first("p1j4_2_new");
        const bool free_to_fire = gunner && run.all("tirorojo").empty();
        if (free_to_fire && first_ship_met_is_blue(run, *gunner)) run.tap(640, 360);
        last_x_ = std::move(seen);
    }

private:
    static constexpr double kShotHalf = 13, kRise = 18, kMuzzle = 50;
    static constexpr double kSure = 6;  // how deep into a ship's box the bot wants to aim

    bool first_ship_met_is_blue(MissionRun& run, eng::Instance& gunner) {
        for (int k = 1; k <= 40; ++k) {
            const double sy = gunner.y - kMuzzle - kRise * k;
            for (eng::Instance* ship : run.all("martian")) {
                auto before = last_x_.find(ship->id());
                if (before == last_x_.end()) continue;
                const double v = ship->x - before->second;
                const eng::Rect box = ship->bbox();
                const double dx = v * k;
                const bool red = ship->sprite->name == "spr_martian";
                // A red ship counts as met with room to spare; a blue one only when the shot is well in.
                const double margin = red ? -kSure : kSure;
                const bool across =
                    gunner.x + kShotHalf > box.l + dx + margin && gunner.x - kShotHalf < box.r + dx - margin;
                const bool level = sy + kShotHalf > box.t + margin && sy - kShotHalf < box.b - margin;
                if (across && level) return !red;
            }
        }
        return false;
    }

    std::map<int, double> last_x_;
};

// A tap in every step: a shot goes up whenever none is rising, whatever flies over.
inline void mash(MissionRun& r) {
    r.tap(640, 360);
}

inline missiontest::MissionPlayers players() {
    return {15, kPlaySteps, [](uint64_t) -> missiontest::Player { return MartianBot{}; },
            [](uint64_t) -> missiontest::Player { return mash; }};
}

}  // namespace mission15bot
