#pragma once
// Skeleton as a player plays it: a bot that, whenever the skeleton stands on a teleport pad, looks
// along its floor the way it walks and taps if the bomb or the spikes come before the next pad or
// wall; and a player who taps at random.
#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission28bot {

using missiontest::MissionRun;

// The level takes some nine seconds: a minute is far more than a won mission needs.
constexpr int kMinuteOfPlay = 60 * 60;

class SkeletonBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* skeleton = run.first("skeleton_28");
        if (!skeleton) return;
        if (seen_) {
            if (skeleton->x > last_x_) heading_ = 1;
            if (skeleton->x < last_x_) heading_ = -1;
        }
        last_x_ = skeleton->x;
        seen_ = true;
        const eng::Instance* pad = pad_under(run, *skeleton);
        if (!pad) {
            just_arrived_ = false;
            return;
        }
        // The pad it has just been sent to is where it lands, not a place to go back from.
        if (just_arrived_ || heading_ == 0) return;
        if (danger_ahead(run, *skeleton)) {
            run.tap(640, 360);
            just_arrived_ = true;
        }
    }

private:
    // A pad whose box holds the skeleton's feet with a little to spare on the side it walks to.
    static const eng::Instance* pad_under(MissionRun& run, const eng::Instance& skeleton) {
        for (const eng::Instance* pad : run.all("sensor_transportacion")) {
            const eng::Rect box = pad->bbox();
            if (skeleton.x >= box.l + kSpare && skeleton.x < box.r - kSpare && skeleton.y >= box.t &&
                skeleton.y < box.b)
                return pad;
        }
        return nullptr;
    }

    // Whether the nearest thing ahead on its floor that matters is a danger rather than another pad
    // or a wall.
    bool danger_ahead(MissionRun& run, const eng::Instance& skeleton) const {
        const eng::Rect him = skeleton.bbox();
        double nearest = 1e9;
        bool danger = false;
        auto consider = [&](const char* kind, bool deadly) {
            for (const eng::Instance* thing : run.all(kind)) {
                const eng::Rect box = thing->bbox();
                if (box.b <= him.t || box.t >= him.b) continue;  // on the other floor
                const double ahead = heading_ > 0 ? box.l - him.r : him.l - box.r;
                if (ahead < 0 || ahead >= nearest) continue;
                nearest = ahead;
                danger = deadly;
            }
        };
        consider("bomba_j28", true);
        consider("pinchos_j28", true);
        consider("pared_gira_j28", false);
        consider("pared_izquierda_j28", false);
        for (const eng::Instance* pad : run.all("sensor_transportacion")) {
            const eng::Rect box = pad->bbox();
            if (box.b <= him.t || box.t >= him.b || box.contains(skeleton.x, skeleton.y)) continue;
            const double ahead = heading_ > 0 ? box.l - skeleton.x : skeleton.x - box.r;
            if (ahead >= 0 && ahead < nearest) {
                nearest = ahead;
                danger = false;
            }
        }
        return danger;
    }

    static constexpr double kSpare = 6;
    double last_x_ = 0;
    int heading_ = 0;
    bool seen_ = false, just_arrived_ = false;
};

inline missiontest::MissionPlayers players() {
    return {28, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return SkeletonBot{}; },
            missiontest::random_taps};
}

}  // namespace mission28bot
