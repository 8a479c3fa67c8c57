#pragma once
// Doctor as a player plays it: a bot that watches the bombs come down, learns where the columns
// are from where they fall, and walks on only when it can reach the next gap between columns before
// any bomb it sees would land on the doctor; and a player who holds and lets go at random.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission18bot {

using missiontest::MissionRun;

// About ten seconds of walking and waiting is a won mission; a minute is far more.
constexpr int kMinuteOfPlay = 60 * 60;

class DoctorBot {
public:
    void operator()(MissionRun& run) {
        ++seen_steps_;
        const eng::Instance* doctor = run.first("doctor18");
        if (!doctor) return;
        watch_bombs(run);
        const bool walk = seen_steps_ > kLearningSteps && should_walk(doctor->bbox());
        if (walk && !held_) run.press(640, 400);
        if (!walk && held_) run.release(640, 400);
        held_ = walk;
    }

private:
    struct Track {
        double x = 0, y = 0, vy = 0, ay = 0;
        int seen = 0;
    };
    static constexpr double kStride = 6, kRadius = 14, kMargin = 4;
    static constexpr int kHorizon = 45, kLongestWalk = 40;
    // Long enough for every column to have dropped a bomb that came into sight.
    static constexpr int kLearningSteps = 240;

    void watch_bombs(MissionRun& run) {
        std::map<int, Track> now;
        for (const eng::Instance* bomb : run.all("bomba18")) {
            if (bomb->bbox().b < 0) continue;  // still above the screen
            Track t;
            t.x = bomb->x;
            t.y = bomb->y;
            if (auto was = bombs_.find(bomb->id()); was != bombs_.end()) {
                t.vy = bomb->y - was->second.y;
                t.ay = was->second.seen > 0 ? t.vy - was->second.vy : 0;
                t.seen = was->second.seen + 1;
            }
            now[bomb->id()] = t;
            if (t.seen == 0) note_column(t.x);
        }
        bombs_ = std::move(now);
    }

    // A spot where bombs have fallen twice is a column.
    void note_column(double x) {
        for (auto& [cx, count] : drops_)
            if (std::abs(cx - x) < 2) {
                ++count;
                return;
            }
        drops_.push_back({x, 1});
    }

    bool under_a_column(const eng::Rect& box) const {
        for (const auto& [cx, count] : drops_)
            if (count >= 2 && box.r > cx - kRadius - kMargin && box.l < cx + kRadius + kMargin) return true;
        return false;
    }

    // Would a bomb we see meet the doctor's box within the horizon, if he walked `walk` more steps
    // and then stood?
    bool hit_on(const eng::Rect& box0, int walk) const {
        const double ground = box0.b;
        for (const auto& [id, t] : bombs_) {
            const double ay = t.seen >= 2 ? t.ay : 0.11;
            for (int j = 1; j <= kHorizon; ++j) {
                // It still meets him in the step it lands in, resting on the ground, and bursts then.
                const double fall = t.y + t.vy * j + ay * j * (j + 1) / 2;
                const double y = std::min(fall, ground - kRadius);
                const double dx = kStride * std::min(j, walk);
                if (t.x + kRadius + kMargin > box0.l + dx && t.x - kRadius - kMargin < box0.r + dx &&
                    y + kRadius + kMargin > box0.t && y - kRadius - kMargin < box0.b)
                    return true;
                if (fall + kRadius >= ground) break;
            }
        }
        return false;
    }

    // On, if some walk ends clear of every column before a bomb comes; else stand, unless a bomb is
    // about to land where he stands, when going on is the better chance.
    bool should_walk(const eng::Rect& box) const {
        for (int walk = 1; walk <= kLongestWalk; ++walk) {
            const eng::Rect end{box.l + kStride * walk, box.t, box.r + kStride * walk, box.b};
            if (!under_a_column(end) && !hit_on(box, walk)) return true;
        }
        return hit_on(box, 0);
    }

    std::map<int, Track> bombs_;
    std::vector<std::pair<double, int>> drops_;  // where bombs came into sight, and how often
    int seen_steps_ = 0;
    bool held_ = false;
};

inline missiontest::MissionPlayers players() {
    return {18, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return DoctorBot{}; },
            missiontest::random_holds};
}

}  // namespace mission18bot
