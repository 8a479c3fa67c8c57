#pragma once
// Armor as a player plays it: a swordsman who watches each rocket come in and swings once, when
// it is about half his sword's length away; and a player who taps at random, swinging too early
// or too late and left unready when the next rocket comes.
#include "engine/game.h"
#include "tests/missions/mission_players.h"

namespace mission22bot {

using missiontest::MissionRun;

// Ten rockets, each some one to five seconds apart: two minutes is far more than a won mission needs.
constexpr int kPlaySteps = 60 * 120;

class Swordsman {
public:
    void operator()(MissionRun& run) {
        const eng::Instance* knight = run.first("armaduraj22");
        const eng::Instance* rocket = run.first("cohete_22");
        if (!knight || !rocket || rocket->id() == swung_at_) return;
        const double gap = rocket->bbox().l - knight->bbox().r;
        // The rocket's pace, from where it was a step ago: the swing lands in the coming step, so
        // the gap it meets is the one seen now, and the next gap is a step's travel nearer.
        const double pace = last_id_ == rocket->id() ? last_x_ - rocket->x : 0;
        last_id_ = rocket->id();
        last_x_ = rocket->x;
        if (pace <= 0) return;
        if (gap - pace < kAim && gap > kAim / 2) {
            run.tap(640, 360);
            swung_at_ = rocket->id();
        }
    }

private:
    static constexpr double kAim = 55;  // units: well inside the sword's reach, clear of the armour
    int swung_at_ = 0, last_id_ = 0;
    double last_x_ = 0;
};

inline missiontest::MissionPlayers players() {
    return {22, kPlaySteps, [](uint64_t) -> missiontest::Player { return Swordsman{}; },
            missiontest::random_taps};
}

}  // namespace mission22bot
