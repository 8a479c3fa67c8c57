#pragma once
// Chips as a player plays it: a bot that follows the turning arrow, picks the blue token it can
// knock into the hole from where the red one lies without following it in, and charges just
// enough for the blue one to get there; and a careless player who holds and lets go at random.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "engine/types.h"
#include "tests/missions/mission_players.h"

namespace mission21bot {

using missiontest::MissionRun;

constexpr int kFiveMinutesOfPlay = 5 * 60 * 60;

// What a few shots teach: the arrow turns 3° a step while the red token rests and no finger is
// down; each held step adds 2 to the charge (100 at most) and a point of charge launches the
// token at 1/6 of a unit a step; the felt takes 0.12 off its speed every step; a knock hands on
// 95 % of the speed along the line of the centres. A token whose centre comes within 48 units of
// the hole's centre drops in.
constexpr double kTurn = 3;
constexpr double kChargePerStep = 2;
constexpr int kLongestHold = 50;
constexpr double kSpeedPerCharge = 1.0 / 6;
constexpr double kBrake = 0.12;
constexpr double kHandedOn = 0.95;
constexpr double kRadius = 22;
constexpr double kMouth = 48;
constexpr double kAtRest = 0.2;

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(double k, Vec a) {
    return {k * a.x, k * a.y};
}
inline double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
inline double length(Vec a) {
    return std::hypot(a.x, a.y);
}
inline Vec heading(double degrees) {
    return {eng::lengthdir_x(1, degrees), eng::lengthdir_y(1, degrees)};
}
// Distance from p to the segment a-b.
inline double to_segment(Vec p, Vec a, Vec b) {
    const Vec ab = b - a;
    const double len2 = dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0;
    return length(p - (a + t * ab));
}

// Where a token's centre may go: the felt between the rails, less a token's radius.
struct Felt {
    double l = 0, t = 0, r = 0, b = 0;
};

// Where a token sliding from `from` at `speed` along `dir` ends, bouncing off the rails, once the
// felt has stopped it; how close it came to `hole` on the way; and whether it ran into one of
// `others` (it is followed no further then).
struct Slide {
    Vec end;
    double closest;
    bool ran_into = false;
};
inline Slide slide(const Felt& felt, Vec from, Vec dir, double speed, Vec hole,
                   const std::vector<Vec>& others = {}) {
    Slide out{from, length(hole - from)};
    Vec p = from;
    for (int i = 0; i < 400 && speed > kBrake; ++i) {
        speed -= kBrake;
        Vec next = p + speed * dir;
        if (next.x < felt.l || next.x > felt.r) dir.x = -dir.x, speed *= 0.9;
        if (next.y < felt.t || next.y > felt.b) dir.y = -dir.y, speed *= 0.9;
        next = {std::clamp(next.x, felt.l, felt.r), std::clamp(next.y, felt.t, felt.b)};
        out.closest = std::min(out.closest, to_segment(hole, p, next));
        for (const Vec& o : others)
            if (to_segment(o, p, next) < 2 * kRadius + 2) out.ran_into = true;
        p = next;
        if (out.ran_into) break;
    }
    out.end = p;
    return out;
}

class ChipsBot {
public:
    // The seed sets how long the bot looks at the board before its first touch, so that each seed
    // meets the arrow at another angle and plays another game.
    explicit ChipsBot(uint64_t seed) : first_look_(int(11 * seed)) {}

    void operator()(MissionRun& run) {
        eng::Instance* red = run.first("ficharoja");
        eng::Instance* hole = run.first("huecoj21");
        if (!red || !hole) return;
        const Vec at{red->x, red->y};
        const Vec moved = seen_ ? at - last_ : Vec{};
        seen_ = true;
        last_ = at;
        follow_arrow(moved);
        const bool board_still = see_blues(run);
        rest_steps_ = length(moved) < kAtRest ? rest_steps_ + 1 : 0;
        held_before_ = false;
        released_before_ = false;

        if (holding_) {
            if (--hold_left_ > 0) {
                held_before_ = true;
                return;
            }
            run.release(640, 360);
            holding_ = false;
            released_before_ = true;
            aimed_at_ = arrow_;
            plan_.reset();
            return;
        }
        if (first_look_ > 0) --first_look_;
        if (rest_steps_ < 3 || !board_still || first_look_ > 0) return;
        if (!known_) {  // a nudge shows which way the arrow points
            press(run, 2);
            return;
        }
        if (!turning_) return;
        if (!plan_) plan_ = plan(run, at, {hole->x, hole->y});
        if (!plan_) return;
        if (std::abs(std::remainder(arrow_ - plan_->angle, 360)) < 0.01) press(run, plan_->hold);
    }

private:
    struct Plan {
        double angle;
        int hold;
    };

    void press(MissionRun& run, int steps) {
        run.press(640, 360);
        holding_ = true;
        held_before_ = true;
        hold_left_ = steps;
    }

    // The arrow as the last step left it, from what the finger did in that step and how far the
    // red token moved in it. A shot shows where the arrow pointed: the way the token leaves.
    void follow_arrow(Vec moved) {
        if (released_before_) {
            if (length(moved) > 0) {
                const double seen = eng::point_direction(0, 0, moved.x, moved.y);
                // A token struck in its very first step leaves another way: keep the aim then.
                if (!known_ || std::abs(std::remainder(seen - aimed_at_, 360)) < 5) arrow_ = seen;
                known_ = true;
            }
            turning_ = length(moved) < kAtRest;
            return;
        }
        if (held_before_) turning_ = false;
        if (turning_) arrow_ = std::fmod(arrow_ + kTurn, 360);
        if (length(moved) < kAtRest) turning_ = !held_before_;
    }

    // Notes where the blue tokens lie; true when none moved in the last step.
    bool see_blues(MissionRun& run) {
        bool still = true;
        std::map<int, Vec> now;
        blues_.clear();
        for (eng::Instance* b : run.all("fichazul")) {
            const Vec p{b->x, b->y};
            const auto before = blue_at_.find(b->id());
            if (before == blue_at_.end() || length(p - before->second) > 0.01) still = false;
            now[b->id()] = p;
            if (b->alpha == 1)
                blues_.push_back(p);  // one dropping in is no longer on the board
            else
                still = false;
        }
        blue_at_ = now;
        if (felt_.r == 0) {
            // The rails are the walls round the felt; the middle of the scene lies on the felt.
            felt_ = {-1e9, -1e9, 1e9, 1e9};
            for (eng::Instance* w : run.all("solido")) {
                const eng::Rect box = w->bbox();
                if (box.r < 640) felt_.l = std::max(felt_.l, box.r + kRadius);
                if (box.l > 640) felt_.r = std::min(felt_.r, box.l - kRadius);
                if (box.b < 360) felt_.t = std::max(felt_.t, box.b + kRadius);
                if (box.t > 360) felt_.b = std::min(felt_.b, box.t - kRadius);
            }
        }
        return still;
    }

    // The best shot among the angles the arrow will point at, one per step from now on.
    std::optional<Plan> plan(MissionRun&, Vec red, Vec hole) const {
        std::optional<Plan> best;
        double best_score = 1e9;
        for (int wait = 0; wait < 120; ++wait) {
            const double angle = std::fmod(arrow_ + kTurn * wait, 360);
            const std::optional<std::pair<double, int>> shot = pot(red, hole, angle);
            if (!shot) continue;
            const double score = shot->first + 0.05 * wait;
            if (score < best_score) best_score = score, best = Plan{angle, shot->second};
        }
        if (best) return best;
        // Nothing to pot from here: roll the red token, clear of the hole and the blue ones, to
        // where the most blue ones can be potted.
        // Several degrees of pots there, since the arrow only stops every third one.
        int most = 3;
        for (const int hold : {8, 14, 20, 28}) {
            const double speed = hold * kChargePerStep * kSpeedPerCharge;
            for (int wait = 0; wait < 120; ++wait) {
                const double angle = std::fmod(arrow_ + kTurn * wait, 360);
                const Slide s = slide(felt_, red, heading(angle), speed, hole, blues_);
                if (s.ran_into || s.closest < kMouth + 60) continue;
                int pots = 0;
                for (int a = 0; a < 360; ++a) pots += pot(s.end, hole, a).has_value();
                if (pots > most) most = pots, best = Plan{angle, hold};
            }
        }
        if (best) return best;
        // None from anywhere: a blue token lies where no straight knock sends it in (along a
        // rail). Knock one out into the open felt, the red token staying clear of the hole.
        double roomiest = 0;
        for (const int hold : {10, 16, 22, 30}) {
            for (int wait = 0; wait < 120; ++wait) {
                const double angle = std::fmod(arrow_ + kTurn * wait, 360);
                const std::optional<double> room = push(red, hole, angle, hold);
                if (room && *room > roomiest) roomiest = *room, best = Plan{angle, hold};
            }
        }
        if (best) return best;
        for (int wait = 0; wait < 120; ++wait) {
            const double angle = std::fmod(arrow_ + kTurn * wait, 360);
            const Slide s = slide(felt_, red, heading(angle), 12 * kChargePerStep * kSpeedPerCharge, hole);
            if (s.closest > kMouth + 60 && !first_hit(red, heading(angle))) return Plan{angle, 12};
        }
        return std::nullopt;
    }

    struct Hit {
        double travel;  // of the red token's centre until it meets the blue one
        Vec blue;
    };
    std::optional<Hit> first_hit(Vec red, Vec dir) const {
        std::optional<Hit> first;
        for (const Vec& b : blues_) {
            const Vec w = b - red;
            const double along = dot(w, dir);
            const double off2 = dot(w, w) - along * along;
            if (along <= 0 || off2 >= 4 * kRadius * kRadius) continue;
            const double travel = along - std::sqrt(4 * kRadius * kRadius - off2);
            if (!first || travel < first->travel) first = Hit{travel, b};
        }
        return first;
    }

    // A shot at `angle` that knocks a blue token into the hole and keeps the red one out: how
    // good it is (smaller is better) and how many steps to hold.
    std::optional<std::pair<double, int>> pot(Vec red, Vec hole, double angle) const {
        const Vec u = heading(angle);
        const std::optional<Hit> hit = first_hit(red, u);
        if (!hit || hit->travel < 1) return std::nullopt;
        const Vec meet = red + hit->travel * u;
        if (to_segment(hole, red, meet) < kMouth + 14) return std::nullopt;
        const Vec n = (1 / (2 * kRadius)) * (hit->blue - meet);
        const double straight = dot(u, n);
        if (straight < 0.4) return std::nullopt;
        const Vec to_hole = hole - hit->blue;
        const double along = dot(to_hole, n);
        const double off = std::sqrt(std::max(0.0, dot(to_hole, to_hole) - along * along));
        if (along <= 0 || off > 26) return std::nullopt;
        for (const Vec& o : blues_) {
            const Vec w = o - hit->blue;
            const double t = dot(w, n);
            if (length(w) > 1 && t > 0 && t < along && std::sqrt(dot(w, w) - t * t) < 2 * kRadius + 4)
                return std::nullopt;
        }
        const double blue_speed = std::sqrt(2 * kBrake * (along + 70));
        const double red_speed = blue_speed / (kHandedOn * straight);
        const double launch = std::sqrt(red_speed * red_speed + 2 * kBrake * hit->travel) + kBrake;
        const int hold = int(std::ceil(launch / kSpeedPerCharge / kChargePerStep));
        if (hold > kLongestHold) return std::nullopt;
        const double actual = std::sqrt(std::max(
            0.0, std::pow(hold * kChargePerStep * kSpeedPerCharge - kBrake, 2) - 2 * kBrake * hit->travel));
        const Vec after = actual * u - (kHandedOn * actual * straight) * n;
        const double clear =
            length(after) > kBrake
                ? slide(felt_, meet, (1 / length(after)) * after, length(after), hole).closest
                : length(hole - meet);
        if (clear < kMouth + 30) return std::nullopt;
        return std::pair{off + 0.02 * hit->travel + 600 / clear, hold};
    }

    // A knock at `angle` with `hold` steps of charge that leaves the red token clear of the hole:
    // how far from the rails and the hole the blue token it strikes comes to rest.
    std::optional<double> push(Vec red, Vec hole, double angle, int hold) const {
        const Vec u = heading(angle);
        const std::optional<Hit> hit = first_hit(red, u);
        if (!hit || hit->travel < 1) return std::nullopt;
        const Vec meet = red + hit->travel * u;
        if (to_segment(hole, red, meet) < kMouth + 14) return std::nullopt;
        const double launch = hold * kChargePerStep * kSpeedPerCharge - kBrake;
        const double speed2 = launch * launch - 2 * kBrake * hit->travel;
        if (speed2 <= 0) return std::nullopt;
        const double speed = std::sqrt(speed2);
        const Vec n = (1 / (2 * kRadius)) * (hit->blue - meet);
        const double straight = dot(u, n);
        if (straight < 0.3) return std::nullopt;
        const Vec after = speed * u - (kHandedOn * speed * straight) * n;
        if (length(after) > kBrake &&
            slide(felt_, meet, (1 / length(after)) * after, length(after), hole).closest < kMouth + 30)
            return std::nullopt;
        std::vector<Vec> others;
        for (const Vec& o : blues_)
            if (length(o - hit->blue) > 1) others.push_back(o);
        const Slide blue = slide(felt_, hit->blue, n, kHandedOn * speed * straight, hole, others);
        if (blue.ran_into) return std::nullopt;
        const double from_rails = std::min(
            {blue.end.x - felt_.l, felt_.r - blue.end.x, blue.end.y - felt_.t, felt_.b - blue.end.y});
        return std::min(from_rails, length(blue.end - hole) - kMouth);
    }

    bool seen_ = false, known_ = false, turning_ = true, holding_ = false;
    bool held_before_ = false, released_before_ = false;
    int first_look_ = 0, hold_left_ = 0, rest_steps_ = 0;
    double arrow_ = 0, aimed_at_ = 0;
    Vec last_;
    Felt felt_;
    std::map<int, Vec> blue_at_;
    std::vector<Vec> blues_;
    std::optional<Plan> plan_;
};

inline missiontest::MissionPlayers players() {
    return {21, kFiveMinutesOfPlay, [](uint64_t seed) -> missiontest::Player { return ChipsBot(seed); },
            missiontest::random_holds};
}

}  // namespace mission21bot
