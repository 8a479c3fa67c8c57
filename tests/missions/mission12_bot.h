#pragma once
// Racing as a player drives it: a bot that holds down each straight, lets go at the end of it and
// holds again once the car faces the next one; and a careless player who holds and lets go at
// random.
#include <cmath>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission12bot {

using missiontest::MissionRun;

// The minute on the clock, and a little for the clock's last tick.
constexpr int kRaceSteps = 62 * 60;

// The drawing angle from (x, y) to (tx, ty).
inline double heading(double x, double y, double tx, double ty) {
    return std::atan2(-(ty - y), tx - x) * 180 / 3.14159265358979;
}
// `a` brought into (-180, 180].
inline double wrapped(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// The four corners of the lanes' middle line, as the track's arrows lead round, each with the way
// a car has gone past it: further right, higher up, further left, lower down.
struct Corner {
    double x, y;
    int past_x, past_y;  // the sign a car's x (y) has beyond the corner once it is past; 0 for either
};
constexpr Corner kCorners[] = {{1035, 560, 1, 0}, {1035, 98, 0, -1}, {222, 98, -1, 0}, {222, 560, 0, 1}};

// Reads the car's place and the way it faces, as they show on screen.
class DrivingBot {
public:
    static constexpr double kAimed = 3.5;  // degrees: close enough to drive off
    static constexpr double kAstray = 25;  // degrees: off this far while driving, stop and aim again
    static constexpr double kNear = 90;    // units: this close to the corner, just drive on
    static constexpr double kReach = 6;    // units: at the corner once this close along the lane

    void operator()(MissionRun& run) {
        eng::Instance* car = run.first("jugador1j7_new");
        if (!car) return;
        const Corner& c = kCorners[leg_];
        if (passed(*car, c)) {
            leg_ = (leg_ + 1) % 4;
            set_holding(run, false);
            return;
        }
        const double off = wrapped(heading(car->x, car->y, c.x, c.y) - car->angle);
        const double left = std::hypot(c.x - car->x, c.y - car->y);
        if (holding_) {
            if (std::abs(off) > kAstray && left > kNear) set_holding(run, false);
        } else if (std::abs(off) <= kAimed) {
            set_holding(run, true);
        }
    }

private:
    static bool passed(const eng::Instance& car, const Corner& c) {
        return (c.past_x != 0 && (car.x - c.x) * c.past_x > -kReach) ||
               (c.past_y != 0 && (car.y - c.y) * c.past_y > -kReach);
    }
    void set_holding(MissionRun& run, bool on) {
        if (on == holding_) return;
        holding_ = on;
        if (on)
            run.press(640, 400);
        else
            run.release(640, 400);
    }

    int leg_ = 0;
    bool holding_ = false;
};

inline missiontest::MissionPlayers players() {
    return {12, kRaceSteps, [](uint64_t) -> missiontest::Player { return DrivingBot(); },
            missiontest::random_holds};
}

}  // namespace mission12bot
