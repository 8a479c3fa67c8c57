#pragma once
// Fire as a player plays it: a bot that flies low over the tank with an empty bucket, so that the
// bucket dips into the water, and at the height of the blaze with a full one; and a careless
// player who holds and lets go at random.
#include <cmath>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission20bot {

using missiontest::MissionRun;

constexpr int kHalfMinuteOfPlay = 31 * 60;

// How far below the water's surface it wants the bottom of its bucket, how far above the foot of
// the blaze, and how many steps ahead it reckons where its climb or fall is taking it.
constexpr double kDip = 24;
constexpr double kLowInTheBlaze = 10;
constexpr double kLookAhead = 14;

class FirePlaneBot {
public:
    void operator()(MissionRun& run) {
        eng::Instance* plane = run.first("avion1j11_new_new");
        if (!plane) return;
        // A wrap moves it a screen width at once: the height it had is still the height it has.
        const double vy = seen_ ? plane->y - last_y_ : 0;
        last_y_ = plane->y;
        seen_ = true;
        const eng::Instance* bucket = bucket_under(run, *plane);
        const bool want = bucket && plane->y + kLookAhead * vy > height_for(run, *plane, *bucket);
        if (want && !holding_) run.press(640, 360);
        if (!want && holding_) run.release(640, 360);
        holding_ = want;
    }

private:
    // The bucket on its rope: the nearest one, since an untied one falls away behind.
    static const eng::Instance* bucket_under(MissionRun& run, const eng::Instance& plane) {
        const eng::Instance* best = nullptr;
        for (eng::Instance* b : run.all("tablaj11_new"))
            if (!best ||
                std::hypot(b->x - plane.x, b->y - plane.y) < std::hypot(best->x - plane.x, best->y - plane.y))
                best = b;
        return best;
    }
    // Where it wants the plane: its bucket (seen hanging `drop` below it) in the water while the
    // bucket looks empty, and once it looks full low in the blaze, where the climb from the tank
    // reaches it soonest.
    static double height_for(MissionRun& run, const eng::Instance& plane, const eng::Instance& bucket) {
        const double drop = bucket.bbox().b - plane.y;
        if (int(bucket.frame) == 0) {
            const eng::Instance* water = run.first("aljibe_inf");
            return water ? water->bbox().t + kDip - drop : plane.y;
        }
        const eng::Instance* fire = run.first("fuegocasa");
        return fire ? fire->bbox().b - kLowInTheBlaze - drop : plane.y;
    }

    bool seen_ = false, holding_ = false;
    double last_y_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {20, kHalfMinuteOfPlay, [](uint64_t) -> missiontest::Player { return FirePlaneBot(); },
            missiontest::random_holds};
}

}  // namespace mission20bot
