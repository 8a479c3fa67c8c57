#pragma once
// Cowboy as a player plays it: a bot that lines the cowboy up with a bottle through the clearest
// lane and turns away from bullets that come back, and mashing the screen.
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission07bot {

using missiontest::MissionRun;

// The clock's 30 seconds, and the second it shows 0 before it ends the mission.
constexpr int kPlaySteps = 31 * 60 + 60;
constexpr int kReload = 60;

// Plays from what is on screen: where the cowboy, the bullets, the bottles and the field's things
// stand. Speeds come from successive places; the gun is known loaded a reload's time after the
// last shot (a player sees the gauge fill).
class CowboyBot {
public:
    void operator()(MissionRun& run) {
        const int64_t now = run.game().steps();
        if (start_ < 0) start_ = now;
        eng::Instance* cowboy = run.first("jugador1j6");
        if (!cowboy) return;
        const double cy = cowboy->y;
        if (seen_) heading_ = cy < last_y_ - 0.5 ? -1 : cy > last_y_ + 0.5 ? 1 : heading_;
        last_y_ = cy;
        seen_ = true;
        track_bullets(run);
        if (pressed_last_step_) {
            pressed_last_step_ = false;
            return;  // let the press show its effect before judging again
        }

        const bool loaded = now >= start_ + kReload + 1 && now >= last_shot_ + kReload + 2;
        const double target = best_lane(run, cowboy);
        if (danger(cowboy) && !loaded && now - last_turn_ > 8) {
            press(run, now, false);
            return;
        }
        if (std::isnan(target)) return;
        const double gap = target - cy;
        const int wanted = gap < 0 ? -1 : 1;
        if (loaded) {
            if (std::abs(gap) <= kAim) {
                press(run, now, true);
            } else if (wanted != heading_ && std::abs(gap) > 40) {
                press(run, now, true);  // a clearing shot, so that he may turn while it reloads
            }
        } else if (std::abs(gap) > kAim && wanted != heading_ && now - last_turn_ > 4) {
            press(run, now, false);
        }
    }

private:
    static constexpr double kAim = 4;

    void press(MissionRun& run, int64_t now, bool shot) {
        run.tap(640, 360);
        pressed_last_step_ = true;
        if (shot) {
            last_shot_ = now;
        } else {
            last_turn_ = now;
        }
    }

    void track_bullets(MissionRun& run) {
        std::map<int, std::pair<double, double>> now;
        velocity_.clear();
        for (eng::Instance* b : run.all("proyectil1j6")) {
            now[b->id()] = {b->x, b->y};
            auto before = last_.find(b->id());
            if (before != last_.end())
                velocity_[b->id()] = {b->x - before->second.first, b->y - before->second.second};
        }
        last_ = std::move(now);
    }

    // A bullet heading back that will cross his column within his cart's height.
    bool danger(eng::Instance* cowboy) {
        const eng::Rect box = cowboy->bbox();
        for (auto& [id, v] : velocity_) {
            if (v.first > -0.5) continue;
            auto [bx, by] = last_[id];
            const double t = (bx - box.r) / -v.first;
            if (t < 0 || t > 45) continue;
            const double y_then = by + v.second * t;
            const double cy_then = cowboy->y + heading_ * 3 * t;
            if (y_then > cy_then - 60 && y_then < cy_then + 75) return true;
        }
        return false;
    }

    // The height at which a shot reaches a bottle with the fewest barrels and cacti in the way,
    // within the stretch of track he can ride.
    double best_lane(MissionRun& run, eng::Instance* cowboy) {
        if (!track_known_) {
            top_ = run.first("tope_arriba_j7")->bbox().b - (cowboy->bbox().t - cowboy->y) + 4;
            bottom_ = run.first("tope_abajo_j7")->bbox().t - (cowboy->bbox().b - cowboy->y) - 4;
            track_known_ = true;
        }
        double best = NAN, best_cost = 1e9;
        for (eng::Instance* bottle : run.all("botellaj7")) {
            const eng::Rect target = bottle->bbox();
            for (double lane = target.t + 4; lane <= target.b - 4; lane += 4) {
                if (lane < top_ || lane > bottom_) continue;
                double cost = std::abs(lane - cowboy->y) / 60;
                for (const char* kind : {"barrilj6", "cactusj6"}) {
                    for (eng::Instance* thing : run.all(kind)) {
                        const eng::Rect r = thing->bbox();
                        if (r.r < cowboy->x || r.l > target.l) continue;
                        if (r.t < lane + 6 && r.b > lane - 6)
                            cost += std::string(kind) == "cactusj6" ? 1.5 : 1;
                    }
                }
                if (cost < best_cost) best_cost = cost, best = lane;
            }
        }
        return best;
    }

    bool track_known_ = false;
    double top_ = 0, bottom_ = 0;
    int64_t start_ = -1, last_shot_ = -1000, last_turn_ = -1000;
    bool seen_ = false, pressed_last_step_ = false;
    double last_y_ = 0;
    int heading_ = -1;
    std::map<int, std::pair<double, double>> last_, velocity_;
};

// A tap in every step, without looking: each press while the gun reloads turns the cart back, so
// he shakes on one spot and fires along one lane.
inline void mash(MissionRun& r) {
    r.tap(640, 360);
}

inline missiontest::MissionPlayers players() {
    return {7, kPlaySteps, [](uint64_t) -> missiontest::Player { return CowboyBot{}; },
            [](uint64_t) -> missiontest::Player { return mash; }};
}

}  // namespace mission07bot
