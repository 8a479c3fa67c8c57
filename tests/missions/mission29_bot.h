#pragma once
// Insects as a player plays it: a bot that follows the spinning arrow, foresees where the insects
// on screen will be while a tongue shot now or a little later would be out, and shoots when the
// best of those shots is the one it can take now; and a careless player who taps at random.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/game.h"
#include "engine/types.h"
#include "tests/missions/mission_players.h"

namespace mission29bot {

using missiontest::MissionRun;

// The clock gives 30 seconds; the bound leaves room for its first tick and the last catch.
constexpr int kClockAndSome = 40 * 60;

// What a few shots teach: the arrow turns 10° a step; the tongue is out for ten steps, reaching
// 398 units from the mouth and 30 wide; the frog may shoot again 60 steps after a shot.
constexpr double kTurn = 10;
constexpr double kReach = 398, kHalfWidth = 15;
constexpr int kOut = 10, kReload = 60;
// Aim a little inside the tongue's edges, and look ahead up to a whole turn of the arrow.
constexpr double kMargin = 4;
constexpr int kLookAhead = 36;

struct Seen {
    eng::Rect box;
    double vx = 0;
    bool flying = false;  // moving straight along its band, so neither new nor already caught
};

// Whether an upright box and the tongue out from `mouth` at drawing angle `a` overlap (the
// separating axis test over both boxes' sides).
inline bool meets(const eng::Rect& b, double mx, double my, double a) {
    const double ux = std::cos(a * M_PI / 180), uy = -std::sin(a * M_PI / 180);
    const double nx = -uy, ny = ux;
    const double hx = (b.r - b.l) / 2 - kMargin, hy = (b.b - b.t) / 2 - kMargin;
    const double hl = kReach / 2, hw = kHalfWidth - kMargin / 2;
    const double cx = mx + ux * hl, cy = my + uy * hl;
    const double dx = (b.l + b.r) / 2 - cx, dy = (b.t + b.b) / 2 - cy;
    const auto apart = [&](double ax, double ay, double box_half, double tongue_half) {
        return std::abs(dx * ax + dy * ay) > box_half + tongue_half;
    };
    if (apart(1, 0, hx, hl * std::abs(ux) + hw * std::abs(nx))) return false;
    if (apart(0, 1, hy, hl * std::abs(uy) + hw * std::abs(ny))) return false;
    if (apart(ux, uy, hx * std::abs(ux) + hy * std::abs(uy), hl)) return false;
    if (apart(nx, ny, hx * std::abs(nx) + hy * std::abs(ny), hw)) return false;
    return true;
}

class InsectsBot {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* frog = run.first("jugador1j5_new_new");
        if (!frog) return;
        ++now_;
        follow_arrow(run);
        see_insects(run);
        if (now_ - last_shot_ <= kReload || run.first("lengua")) return;
        if (!known_) {  // a first shot shows where the arrow points
            shoot(run);
            return;
        }
        int best_wait = -1;
        double best = 0;
        for (int wait = 0; wait < kLookAhead; ++wait) {
            const double score = catches(frog->x, frog->y, arrow_ + kTurn * wait, wait) - 0.01 * wait;
            if (score > best) best = score, best_wait = wait;
        }
        if (best_wait == 0) shoot(run);
    }

private:
    // A press now gives the tongue the angle the arrow had when the last frame was drawn; the
    // tongue seen shows that angle, and from then on the arrow turns a step's worth each step.
    void follow_arrow(MissionRun& run) {
        const eng::Instance* tongue = run.first("lengua");
        if (tongue && tongue->id() != tongue_seen_) {
            tongue_seen_ = tongue->id();
            arrow_ = tongue->angle + kTurn;
            known_ = true;
        } else if (known_) {
            arrow_ = std::fmod(arrow_ + kTurn, 360);
        }
    }

    void see_insects(MissionRun& run) {
        std::map<int, Seen> now;
        for (const char* kind : {"insecto_iad", "insecto_dai"}) {
            for (const eng::Instance* i : run.all(kind)) {
                Seen s{i->bbox()};
                const auto before = insects_.find(i->id());
                if (before != insects_.end()) {
                    s.vx = s.box.l - before->second.box.l;
                    s.flying = s.box.t == before->second.box.t && s.vx != 0;
                }
                now[i->id()] = s;
            }
        }
        insects_ = now;
    }

    // How many insects on screen a tongue shot `wait` steps from now at angle `a` would meet.
    double catches(double mx, double my, double a, int wait) const {
        int n = 0;
        for (const auto& [id, s] : insects_) {
            if (!s.flying || s.box.r < 0 || s.box.l > 1280) continue;
            for (int t = wait + 1; t <= wait + kOut; ++t) {
                const eng::Rect b{s.box.l + s.vx * t, s.box.t, s.box.r + s.vx * t, s.box.b};
                if (meets(b, mx, my, a)) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }

    void shoot(MissionRun& run) {
        run.tap(640, 400);
        last_shot_ = now_;
    }

    int now_ = 0, last_shot_ = -1000, tongue_seen_ = 0;
    bool known_ = false;
    double arrow_ = 0;
    std::map<int, Seen> insects_;
};

inline missiontest::MissionPlayers players() {
    return {29, kClockAndSome, [](uint64_t) -> missiontest::Player { return InsectsBot{}; },
            missiontest::random_taps};
}

}  // namespace mission29bot
