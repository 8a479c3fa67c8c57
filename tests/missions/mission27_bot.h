#pragma once
// Zig-zag as a player plays it: a bot that sees the edges of the path above and below the ninja
// and turns him the moment the middle of the path turns away from his course; and a player who
// taps at random.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "engine/instance.h"
#include "engine/render/sprites.h"
#include "tests/missions/mission_players.h"

namespace mission27bot {

using missiontest::MissionRun;

// The run takes under three seconds; ten are far more than a won mission needs.
constexpr int kTenSecondsOfPlay = 10 * 60;

// The stretch of the vertical line at `col` that a wall covers, as the player sees the wall: its
// sprite's box scaled and turned about its place.
inline std::optional<std::pair<double, double>> wall_across(const eng::Instance& wall, double col) {
    const eng::Sprite& s = *wall.sprite;
    const double a = wall.angle * std::numbers::pi / 180;
    const double ca = std::cos(a), sa = std::sin(a);
    std::vector<std::pair<double, double>> corners;
    for (double lx : {s.box.l, s.box.r})
        for (double ly : {s.box.t, s.box.b}) {
            const double dx = (lx - s.xorigin) * wall.xscale, dy = (ly - s.yorigin) * wall.yscale;
            corners.push_back({wall.x + dx * ca + dy * sa, wall.y - dx * sa + dy * ca});
        }
    std::swap(corners[2], corners[3]);  // round the rectangle in order
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (int i = 0; i < 4; ++i) {
        const auto [x0, y0] = corners[i];
        const auto [x1, y1] = corners[(i + 1) % 4];
        if (x0 == x1 || col < std::min(x0, x1) || col > std::max(x0, x1)) continue;
        const double y = y0 + (y1 - y0) * (col - x0) / (x1 - x0);
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    if (lo > hi) return std::nullopt;
    return std::make_pair(lo, hi);
}

class ZigZagBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* ninja = run.first("ninja_27");
        if (!ninja) return;
        if (!started_) {
            run.press(640, 400);
            run.release(640, 400);
            started_ = true;
            last_y_ = ninja->y;
            return;
        }
        const bool going_up = ninja->y < last_y_;
        last_y_ = ninja->y;
        // Where the next stride takes him, against the middle of the path there.
        const double next_x = ninja->x + kStride, next_y = ninja->y + (going_up ? -kStride : kStride);
        const std::optional<double> middle = middle_of_path(run, next_x, ninja->y);
        if (!middle) return;
        const bool off = going_up ? next_y < *middle - kSlack : next_y > *middle + kSlack;
        if (off) {
            run.press(640, 400);
            run.release(640, 400);
        }
    }

private:
    // Halfway between the nearest edge above `y` and the nearest below it, along the column.
    static std::optional<double> middle_of_path(MissionRun& run, double col, double y) {
        double above = -std::numeric_limits<double>::infinity(), below = -above;
        for (const eng::Instance* wall : run.all("solido")) {
            const auto span = wall_across(*wall, col);
            if (!span) continue;
            if (span->second <= y) above = std::max(above, span->second);
            if (span->first >= y) below = std::min(below, span->first);
        }
        if (std::isinf(above) || std::isinf(below)) return std::nullopt;
        return (above + below) / 2;
    }

    static constexpr double kStride = 8, kSlack = 4;
    bool started_ = false;
    double last_y_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {27, kTenSecondsOfPlay, [](uint64_t) -> missiontest::Player { return ZigZagBot{}; },
            missiontest::random_taps};
}

}  // namespace mission27bot
