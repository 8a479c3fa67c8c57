#pragma once
// Viking as a player plays it: a bot that has learnt the rafts' and the bombs' rhythm and the flight
// of a full-power axe, starts charging when an axe let go at the top of the swing would land on the
// statue with no bomb in its way, and a player who holds and lets go at random.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/game.h"
#include "missions/mission35/jugador1j2.h"
#include "tests/missions/mission_players.h"

namespace mission35bot {

using missiontest::MissionRun;

// A good throw comes within a few swings of the rafts; a minute leaves room to wait for the bombs.
constexpr int kMinuteOfPlay = 60 * 60;

// Something that glides to and fro between two turning points, speeding up by half a unit a step
// towards five: where it will be, seen from where it is and how it moved in the last step.
struct Glider {
    double at = 0, v = 0;
    int heading = 1;
    double low = 0, high = 0;  // where it turns, as positions of its centre

    void advance() {
        v = std::clamp(v + heading * 0.5, -5.0, 5.0);
        at += v;
        if (at >= high) heading = -1;
        if (at <= low) heading = 1;
    }
};

class VikingBot {
public:
    void operator()(MissionRun& run) {
        const auto* viking = static_cast<const jugador1j2*>(run.first("jugador1j2"));
        const eng::Instance* raft = run.first("plataforma1j2");
        const eng::Instance* far_raft = run.first("plataforma2j2");
        const eng::Instance* statue = run.first("moai");
        if (!viking || !raft || !far_raft || !statue) return;
        const Glider mine = watch(run, raft, "sensor1j2", "sensor2j2", true);
        const Glider theirs = watch(run, far_raft, "sensor4j2", "sensor3j2", true);
        std::map<int, Glider> bombs;
        for (const char* kind : {"asteroid1j2", "asteroid2j2"})
            for (const eng::Instance* bomb : run.all(kind))
                bombs[bomb->id()] = watch(run, bomb, "sensor1asteroid", "sensor2asteroid", false);
        if (charging_) {
            if (viking->fuerza >= jugador1j2::kFullPower) {
                run.release(640, 400);
                charging_ = false;
            }
            return;
        }
        if (viking->armado != 1 || !seen_once_) {
            seen_once_ = true;
            return;
        }
        if (throw_lands(*viking, *raft, mine, *statue, theirs, bombs)) {
            run.press(640, 400);
            charging_ = true;
        }
    }

private:
    // Predicts a full-power throw let go after the swing's climb and steps its flight.
    bool throw_lands(const eng::Instance& viking, const eng::Instance& raft, Glider mine,
                     const eng::Instance& statue, Glider theirs, std::map<int, Glider> bombs) const {
        const eng::Rect face = statue.bbox();
        const double face_l = face.l - statue.x, face_r = face.r - statue.x;
        for (int k = 0; k < kClimb; ++k) {
            mine.advance();
            theirs.advance();
            for (auto& [id, b] : bombs) b.advance();
        }
        double ax = viking.x + (mine.at - raft.x) + jugador1j2::kAxeDx, ay = viking.y + jugador1j2::kAxeDy;
        double vx = kThrow, vy = -kThrow;
        for (int k = 0; k < kLookAhead; ++k) {
            vy += kGravity;
            ax += vx;
            ay += vy;
            theirs.advance();
            for (auto& [id, b] : bombs) {
                b.advance();
                const double bx = bomb_x_.at(id);
                if (std::hypot(ax - bx, ay - b.at) < kBombClearance) return false;
            }
            if (ay > face.b) return false;
            if (ay > face.t + kMargin && ax > theirs.at + face_l + kMargin &&
                ax < theirs.at + face_r - kMargin)
                return true;
        }
        return false;
    }

    // Reads one glider's state from its position now and in the last step, and its turning points
    // from the markers' boxes.
    Glider watch(MissionRun& run, const eng::Instance* i, const char* low_kind, const char* high_kind,
                 bool across) {
        const double at = across ? i->x : i->y;
        Glider g;
        g.at = at;
        const auto was = last_.find(i->id());
        const double v_was = speed_.count(i->id()) ? speed_[i->id()] : 0;
        g.v = was == last_.end() ? 0 : at - was->second;
        const double dv = g.v - v_was;
        int& heading = heading_[i->id()];
        if (heading == 0) heading = across ? 1 : -1;
        if (std::abs(dv) > 0.1) heading = dv > 0 ? 1 : -1;
        g.heading = heading;
        last_[i->id()] = at;
        speed_[i->id()] = g.v;
        const eng::Rect box = i->bbox();
        const eng::Instance* low = run.first(low_kind);
        const eng::Instance* high = run.first(high_kind);
        if (across) {
            g.low = low ? low->bbox().r + (at - box.l) : -1e9;
            g.high = high ? high->bbox().l - (box.r - at) : 1e9;
        } else {
            g.low = low ? low->bbox().b + (at - box.t) : -1e9;
            g.high = high ? high->bbox().t - (box.b - at) : 1e9;
            bomb_x_[i->id()] = i->x;
        }
        return g;
    }

    // What a player learns from a few throws: the climb of the swing to the top, a full-power axe's
    // speed and fall, and how close to a bomb is too close.
    static constexpr int kClimb = 20, kLookAhead = 150;
    static constexpr double kThrow = 6.93, kGravity = 50.0 / (0.1 * 3600);
    static constexpr double kBombClearance = 80, kMargin = 10;

    bool charging_ = false, seen_once_ = false;
    std::map<int, double> last_, speed_, bomb_x_;
    std::map<int, int> heading_;
};

inline missiontest::MissionPlayers players() {
    return {35, kMinuteOfPlay, [](uint64_t) -> missiontest::Player { return VikingBot{}; },
            missiontest::random_holds};
}

}  // namespace mission35bot
