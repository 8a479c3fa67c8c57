#pragma once
// Golf as a player plays it: a bot that times the arrow and the strength bar, and touches at random.
#include <cmath>
#include <map>
#include <random>

#include "engine/game.h"
#include "missions/mission06/bolagolf_42.h"
#include "missions/mission06/golf_course.h"
#include "tests/missions/mission_players.h"

namespace mission06bot {

using missiontest::MissionRun;

// Sixty seconds on the clock and a little slack.
inline constexpr int kClockSteps = 61 * 60;

inline double mid_x(const eng::Rect& r) {
    return (r.l + r.r) / 2;
}
inline double mid_y(const eng::Rect& r) {
    return (r.t + r.b) / 2;
}

// Plays as someone who has learnt the course: the arrow sweeps 0° to 75° and back at a steady
// 1.5° a step from the moment a ball appears, and a held finger walks the strength up the bar 4 a
// step from its low end. The bot freezes the arrow at 60° with a tap while the ball falls, waits
// for the ball to lie on the tee and the platform to stand still, works out from the flight it has
// watched (launch speed per strength, the fall's pull, the air's drag) which strength lands the
// ball just short of the hole, and holds the finger that many steps.
class GolfBot {
public:
    void operator()(MissionRun& run) {
        ++now_;
        const eng::Game& g = run.game();
        see_balls(run);
        if (release_at_ >= 0 && now_ == release_at_) {
            run.release(640, 400);
            release_at_ = -1;
            shot_ = ball_;
            shot_at_ = now_;
            ball_ = 0;
            return;
        }
        if (release_at_ >= 0) return;  // holding: the strength climbs
        eng::Instance* ball = ball_ ? g.find_id(ball_) : nullptr;
        if (!ball) return;
        if (frozen_by_briefing_) {
            // Its arrow lies flat: the weakest shot rolls it into the water, and the next one comes.
            if (!resting(ball)) return;
            run.press(640, 400);
            release_at_ = now_ + 1;
            return;
        }
        // One swing of the arrow per step from the ball's first; a press now freezes it after one more.
        const int swings = (now_ - first_swing_ + 1) % 100;
        if (!aimed_ && (swings == kAimSwings || swings == 100 - kAimSwings) && ball->y < kStillFalling) {
            run.press(640, 400);
            aimed_ = true;
            tapped_at_ = now_;
            return;
        }
        if (tapped_at_ >= 0 && now_ == tapped_at_ + 1) {
            run.release(640, 400);  // the ball is still falling: no shot, the arrow stays frozen
            return;
        }
        if (!aimed_ || tapped_at_ < 0 || now_ < tapped_at_ + kStrengthBack) return;
        if (!resting(ball)) return;
        const eng::Instance* hole = target_hole(run);
        if (!hole) return;
        const int k = holds_for(*hole);
        if (k <= 0) return;
        run.press(640, 400);
        release_at_ = now_ + k;
    }

private:
    static constexpr int kAimSwings = 40;  // 60°: the ball comes down steeply, onto a ramp
    static constexpr double kAim = 60;
    static constexpr double kStillFalling = 200;  // the tap comes while the ball is this high
    static constexpr int kStrengthBack = 8;       // the bar is back at its low end after a release

    // What watching shots has taught: the launch speed per strength, the pull and the drag.
    static constexpr double kSpeedPerStrength = 1 / 11.88;  // units per step
    static constexpr double kPull = 80.0 / 360;             // units per step, each step
    static constexpr double kDrag = 1 / (1 + 0.05 / 60);

    void see_balls(MissionRun& run) {
        for (eng::Instance* b : run.all("bolagolf_42")) {
            if (seen_.count(b->id())) continue;
            seen_[b->id()] = now_;
            if (b->id() == shot_) continue;
            // A ball ordered by a shot appears in the timer phase, five steps after it, and swings
            // in that very step; one the golfer fetched swings from the step after it appeared.
            // The first one's arrow was frozen at once by the tap that closed the briefing.
            const bool from_shot = shot_at_ >= 0 && now_ == shot_at_ + bolagolf_42::kNextBallDelay + 1;
            first_swing_ = from_shot ? now_ - 1 : now_;
            frozen_by_briefing_ = now_ == 0;
            ball_ = b->id();
            aimed_ = false;
            tapped_at_ = -1;
            last_y_ = -1e9;
        }
    }

    bool resting(const eng::Instance* ball) {
        const bool still =
            std::abs(ball->y - last_y_) < 0.01 && ball->distance_to_point(golf::kTeeX, golf::kTeeY) <= 1;
        last_y_ = ball->y;
        return still;
    }

    // The hole of the platform standing still, once it has stood still for a moment.
    const eng::Instance* target_hole(MissionRun& run) {
        for (eng::Instance* p : run.all("plataforma_42")) {
            const bool still = platform_y_.count(p->id()) && std::abs(platform_y_[p->id()] - p->y) < 0.01;
            platform_y_[p->id()] = p->y;
            if (!still) continue;
            eng::Instance* nearest = nullptr;
            for (eng::Instance* h : run.all("hoyo_42"))
                if (std::abs(h->x - p->x) < 10 &&
                    (!nearest || std::abs(h->y - p->y) < std::abs(nearest->y - p->y)))
                    nearest = h;
            return nearest;
        }
        return nullptr;
    }

    // Where a shot of strength f at the bot's angle comes down through height y, stepped as the world steps.
    static double lands_at(double f, double y) {
        const double v = f * kSpeedPerStrength;
        double vx = v * std::cos(kAim * M_PI / 180), vy = -v * std::sin(kAim * M_PI / 180);
        double px = golf::kTeeX, py = golf::kTeeY;
        for (int t = 0; t < 400; ++t) {
            vy += kPull;
            vx *= kDrag;
            vy *= kDrag;
            const double nx = px + vx, ny = py + vy;
            if (vy > 0 && ny >= y) return px + (nx - px) * (y - py) / (ny - py);
            px = nx, py = ny;
        }
        return -1e9;
    }

    // Steps to hold so that the released strength lands the ball where it rolls into the hole.
    int holds_for(const eng::Instance& hole) const {
        const eng::Rect box = hole.bbox();
        const double aim_x = mid_x(box) - kShortOfHole;
        const double y = mid_y(box);
        int best = -1;
        double best_miss = 1e9;
        for (int k = 1; k <= 42; ++k) {
            const double f = golf::kMinStrength + golf::kStrengthStep * k;
            const double miss = std::abs(lands_at(f, y) - aim_x);
            if (miss < best_miss) best_miss = miss, best = k;
        }
        return best;
    }
    static constexpr double kShortOfHole = 30;

    int now_ = -1;
    std::map<int, int> seen_;
    std::map<int, double> platform_y_;
    int ball_ = 0, shot_ = 0;
    int shot_at_ = -1;
    int first_swing_ = 0;
    bool aimed_ = false;
    bool frozen_by_briefing_ = false;
    int tapped_at_ = -1;
    int release_at_ = -1;
    double last_y_ = -1e9;
};

// Taps and holds at random moments, as someone who has not read the briefing gives them.
inline missiontest::Player random_touches(uint64_t seed) {
    return [pick = std::mt19937{unsigned(seed)}, next = 0, held = false](MissionRun& r) mutable {
        if (next == 0) next = std::uniform_int_distribution<int>(10, 90)(pick);
        if (--next > 0) return;
        held = !held;
        if (held)
            r.press(640, 400);
        else
            r.release(640, 400);
        next = held ? std::uniform_int_distribution<int>(1, 60)(pick)
                    : std::uniform_int_distribution<int>(10, 90)(pick);
    };
}

inline missiontest::MissionPlayers players() {
    return {6, kClockSteps, [](uint64_t) -> missiontest::Player { return GolfBot(); }, random_touches};
}

}  // namespace mission06bot
