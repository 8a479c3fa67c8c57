#pragma once
// A bot for the soccer mission that plays as a player would: it watches where the player, the ball,
// the opponents and the posts are and which way the player faces, and only holds or lifts a finger.
// Each step it stands still it looks one whole turn ahead: for every way the player will face, it
// weighs kicking from here, or running a stretch first and kicking from there, and takes the plan
// that scores soonest.
#include <optional>
#include <vector>

#include "tests/missions/mission_players.h"

namespace mission03bot {

// Sixty seconds on the clock, the second it shows 0, and a tick of slack.
constexpr int kClockSteps = 62 * 60;

struct Vec {
    double x = 0, y = 0;
};

class SoccerBot {
public:
    void operator()(missiontest::MissionRun& run);

private:
    enum class Mode { spin, kick, move };
    // What a kick would do: nothing, bring the ball nearer the goal, send it up the pitch, score.
    enum Tier { none = 0, nudge = 1, advance = 2, shot = 3 };
    struct Plan {
        double value = -1e18;
        int wait = 0;    // steps of turning before the finger goes down
        double run = 0;  // units to run before stopping; 0 runs at the ball
    };

    void look(missiontest::MissionRun& run);
    void decide();
    Plan best_plan() const;
    // The kick a run from `from`, started `delay` steps from now along `heading`, would give.
    Tier kick_from(Vec from, double heading, int delay, int* steps_to_contact) const;
    Tier judge(Vec contact, Vec ball, Vec along, double speed, Vec drift) const;
    Vec ball_after(int steps) const;
    bool path_clear(Vec from, Vec to, double clearance) const;
    Vec spot_behind_ball() const;
    void hold(bool on);

    // What is seen this step.
    Vec player_, ball_, ball_velocity_, last_ball_velocity_;
    double heading_ = 0, player_speed_ = 0;
    std::vector<Vec> opponents_;
    double post_top_ = 0, post_bottom_ = 0, goal_line_ = 0;
    std::optional<Vec> last_ball_, last_player_;

    // What the bot is doing.
    Mode mode_ = Mode::spin;
    bool held_ = false, want_held_ = false;
    Vec run_start_;
    double run_length_ = 0;
    int mode_steps_ = 0;
    int plan_wait_ = 0;  // steps of turning the last plan still had to go
};

// Holds and lifts a finger at random: lifts after 5 to 40 steps, presses again after 20 to 120.
missiontest::Player careless_touches(uint64_t seed);

missiontest::MissionPlayers players();

}  // namespace mission03bot
