#pragma once
// Flyer as a player plays it: a bot that reads the skydivers' fall, and touches at random.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission04bot {

using missiontest::MissionRun;

// Ten skydivers come down one after another; the last reaches the sea well within this.
constexpr int kWholeMission = 90 * 60;

inline double centre_y(const eng::Rect& r) {
    return (r.t + r.b) / 2;
}

// What a player reads off the screen: where things are now and how far they moved since the last
// look. The plane flies rightwards and reappears on the left, so its move is taken modulo a lap.
class Sightings {
public:
    struct Seen {
        eng::Rect box;
        double vx = 0, vy = 0;
    };

    void look(MissionRun& run) {
        std::map<int, Seen> now;
        for (eng::Instance* i : run.all("hombrecito_av")) now[i->id()] = seen(i->id(), i->bbox());
        divers_.swap(now);
        if (eng::Instance* p = run.first("avion1j11")) plane_ = seen(p->id(), p->bbox());
        if (eng::Instance* sea = run.first("agua")) sea_top_ = sea->bbox().t;
        last_.clear();
        for (auto& [id, s] : divers_) last_[id] = s.box;
        if (eng::Instance* p = run.first("avion1j11")) last_[p->id()] = plane_.box;
    }

    const Seen& plane() const { return plane_; }
    const std::map<int, Seen>& divers() const { return divers_; }
    double sea_top() const { return sea_top_; }

private:
    Seen seen(int id, const eng::Rect& box) const {
        Seen s{box};
        auto it = last_.find(id);
        if (it == last_.end()) return s;
        s.vx = (box.l + box.r - it->second.l - it->second.r) / 2;
        if (s.vx < -640) s.vx += 1280;
        s.vy = centre_y(box) - centre_y(it->second);
        return s;
    }

    std::map<int, eng::Rect> last_;
    std::map<int, Seen> divers_;
    Seen plane_;
    double sea_top_ = 720;
};

// Sweeps rightwards through the sky, meeting the skydivers in the order the plane comes upon them.
// For each one in sight it works out when the plane will be over him, how low he will have drifted
// by then, and whether this pass is his last before the sea. It keeps every meeting that leaves the
// last-chance ones within the plane's climb and sink, and flies at the height of the first: it
// holds the finger down while the plane sinks faster (or climbs slower) than that height asks for,
// and whenever it flies too slowly or too near the water.
class FlyerBot {
public:
    void operator()(MissionRun& run) {
        eyes_.look(run);
        if (!run.first("avion1j11")) return;
        const Sightings::Seen& plane = eyes_.plane();
        const double plane_y = centre_y(plane.box);
        const double aim = std::clamp(aim_height(plane), kHighest, eyes_.sea_top() - kLowestAboveSea);
        const double wanted_vy = std::clamp((aim - plane_y) * kGain, -kClimb, kSink);
        bool hold = plane.vy > wanted_vy;
        if (plane.vx < kSlowest && plane.vy > wanted_vy - 1) hold = true;
        if (plane.box.b > eyes_.sea_top() - kDangerAboveSea) hold = true;
        set_hold(run, hold);
    }

private:
    // What flying the plane teaches: how fast it can change height when it has to, and how much.
    static constexpr double kCanClimb = 2.2, kCanSink = 1.8, kSlack = 30;
    static constexpr double kClimb = 3, kSink = 2.2, kGain = 0.03, kSlowest = 3;
    static constexpr double kHighest = 40, kLowestAboveSea = 100, kDangerAboveSea = 60, kCruise = 300;

    struct Meeting {
        double when;    // steps from now
        double height;  // of his middle then
        bool last_chance;
        double next_lap_height;
    };

    double aim_height(const Sightings::Seen& plane) const {
        const double plane_x = (plane.box.l + plane.box.r) / 2;
        const double speed = std::max(plane.vx, kSlowest);
        const double lap = 1280 / speed;
        std::vector<Meeting> meetings;
        for (const auto& [id, d] : eyes_.divers()) {
            if (d.box.b < -20) continue;  // not in sight yet
            double ahead = (d.box.l + d.box.r) / 2 - plane_x;
            if (ahead < -plane.box.width() / 2) ahead += 1280;
            const double when = std::max(ahead, 0.0) / speed;
            const double fall = std::max(d.vy, 0.5);
            const double height = centre_y(d.box) + fall * when;
            if (height + d.box.height() / 2 >= eyes_.sea_top()) continue;  // beyond saving by then
            const double left = (eyes_.sea_top() - d.box.b) / fall;
            meetings.push_back({when, height, left < when + lap, height + fall * lap});
        }
        if (meetings.empty()) return kCruise;
        std::sort(meetings.begin(), meetings.end(),
                  [](const Meeting& a, const Meeting& b) { return a.when < b.when; });
        std::vector<Meeting> plan;
        for (size_t k = 0; k < meetings.size(); ++k) {
            std::vector<Meeting> trial = plan;
            trial.push_back(meetings[k]);
            for (size_t j = k + 1; j < meetings.size(); ++j)
                if (meetings[j].last_chance) trial.push_back(meetings[j]);
            if (meetings[k].last_chance || reachable(trial, centre_y(plane.box))) plan.push_back(meetings[k]);
        }
        if (!plan.empty()) return plan.front().height;
        // Nobody can be met on this pass: wait for the next at the height of the highest of them.
        double highest = 1e9;
        for (const Meeting& m : meetings) highest = std::min(highest, m.next_lap_height);
        return highest;
    }

    static bool reachable(const std::vector<Meeting>& seq, double from_height) {
        double t = 0, h = from_height;
        for (const Meeting& m : seq) {
            const double dt = m.when - t, dh = m.height - h;
            if (dh < 0 && -dh > kCanClimb * dt + kSlack) return false;
            if (dh > 0 && dh > kCanSink * dt + kSlack) return false;
            t = m.when, h = m.height;
        }
        return true;
    }

    void set_hold(MissionRun& run, bool hold) {
        if (hold == holding_) return;
        holding_ = hold;
        if (hold)
            run.press(640, 400);
        else
            run.release(640, 400);
    }

    Sightings eyes_;
    bool holding_ = false;
};

// Touches at random moments, as someone who has not read the briefing would give them.
inline missiontest::Player random_touches(uint64_t seed) {
    return [rng = std::mt19937{unsigned(seed)}, down = false](MissionRun& r) mutable {
        if (rng() % 40 != 0) return;
        down = !down;
        if (down)
            r.press(640, 400);
        else
            r.release(640, 400);
    };
}

inline missiontest::MissionPlayers players() {
    return {4, kWholeMission, [](uint64_t) -> missiontest::Player { return FlyerBot(); }, random_touches};
}

}  // namespace mission04bot
