#include "tests/missions/mission03_bot.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/types.h"

namespace mission03bot {

namespace {

// What a player learns from the screen: the fence, how big everyone is, how things move.
constexpr double kFenceLeft = 30, kFenceTop = 20, kFenceRight = 1190, kFenceBottom = 632;
constexpr double kPlayerR = 24, kBallR = 14, kOpponentR = 24, kPostR = 9;
constexpr double kTouch = kPlayerR + kBallR;
constexpr double kSpinPerStep = 4;  // he turns clockwise this much per step he stands
constexpr int kFullTurn = 90;       // steps for one whole turn
// The player tops out at about 12 units per step, most of it within the first second; a rolling
// ball keeps about 98.7% of its speed from step to step.
constexpr double kRunTop = 12.3, kRunLag = 40;
constexpr double kRollKeep = 0.9868;
// A ball struck off-centre leaves at about this share of the angle between the run and the line
// through both centres.
constexpr double kCutKept = 0.88;
constexpr int kLongestRun = 150;  // steps
// Stretches worth running before a kick.
constexpr double kRuns[] = {50, 100, 160, 240, 340, 460};
// What each kind of kick is worth, in steps of play it is worth spending on it.
constexpr double kWorth[] = {0, 60, 150, 400};

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
double length(Vec a) {
    return std::hypot(a.x, a.y);
}
Vec unit(Vec a) {
    const double l = length(a);
    return l > 0 ? a * (1 / l) : Vec{1, 0};
}
Vec facing(double heading) {
    return {std::cos(eng::deg2rad(heading)), -std::sin(eng::deg2rad(heading))};
}
double direction(Vec from, Vec to) {
    return eng::point_direction(from.x, from.y, to.x, to.y);
}
double run_distance(int steps) {
    return kRunTop * (steps - kRunLag * (1 - std::exp(-steps / kRunLag)));
}
double run_speed(int steps) {
    return kRunTop * (1 - std::exp(-steps / kRunLag));
}
int steps_to_run(double distance) {
    int n = 0;
    while (run_distance(n) < distance && n < kLongestRun) ++n;
    return n;
}
double segment_distance(Vec p, Vec a, Vec b) {
    const Vec ab = b - a;
    const double len2 = dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0;
    return length(p - (a + ab * t));
}
bool inside_pitch(Vec p, double margin) {
    return p.x > kFenceLeft + margin && p.x < kFenceRight - margin && p.y > kFenceTop + margin &&
           p.y < kFenceBottom - margin;
}
Vec clamp_to_pitch(Vec p, double margin) {
    return {std::clamp(p.x, kFenceLeft + margin, kFenceRight - margin),
            std::clamp(p.y, kFenceTop + margin, kFenceBottom - margin)};
}

}  // namespace

void SoccerBot::operator()(missiontest::MissionRun& run) {
    look(run);
    decide();
    if (want_held_ != held_) {
        if (want_held_)
            run.press(640, 360);
        else
            run.release(640, 360);
        held_ = want_held_;
    }
}

void SoccerBot::look(missiontest::MissionRun& run) {
    const eng::Instance* p = run.first("jugadorj1");
    const eng::Instance* b = run.first("pelota");
    player_ = {p->x, p->y};
    heading_ = p->angle;
    ball_ = {b->x, b->y};
    // A kick-off puts both somewhere new: a jump that long is no speed.
    last_ball_velocity_ = ball_velocity_;
    ball_velocity_ = last_ball_ && length(ball_ - *last_ball_) < 40 ? ball_ - *last_ball_ : Vec{};
    player_speed_ =
        last_player_ && length(player_ - *last_player_) < 40 ? length(player_ - *last_player_) : 0;
    last_ball_ = ball_;
    last_player_ = player_;
    opponents_.clear();
    for (const eng::Instance* o : run.all("jugador_obstaculo")) opponents_.push_back({o->x, o->y});
    const auto posts = run.all("palo_j3");
    post_top_ = std::min(posts[0]->y, posts[1]->y);
    post_bottom_ = std::max(posts[0]->y, posts[1]->y);
    goal_line_ = posts[0]->x;
}

void SoccerBot::hold(bool on) {
    want_held_ = on;
    mode_steps_ = 0;
}

void SoccerBot::decide() {
    ++mode_steps_;
    const Vec u = facing(heading_);
    const bool stalled = mode_steps_ > 8 && player_speed_ < 0.5;
    switch (mode_) {
        case Mode::kick: {
            // Run on until the ball has been struck or missed.
            const bool struck = length(ball_velocity_ - last_ball_velocity_) > 2;
            const bool passed = dot(ball_ - player_, u) < -kTouch;
            if (struck || passed || stalled || mode_steps_ > kLongestRun) {
                mode_ = Mode::spin;
                hold(false);
            }
            return;
        }
        case Mode::move:
            if (length(player_ - run_start_) >= run_length_ - player_speed_ * 0.5 || stalled) {
                mode_ = Mode::spin;
                hold(false);
            }
            return;
        case Mode::spin:
            break;
    }
    want_held_ = false;
    // After a goal the ball lies in the net until the kick-off.
    if (ball_.x > goal_line_) return;
    // A plan holds while nothing surprising happens; looking again every few steps is plenty.
    const bool surprise = length(ball_velocity_ - last_ball_velocity_) > 1;
    if (--plan_wait_ > 0 && !surprise && mode_steps_ % 6 != 0) return;
    const Plan plan = best_plan();
    plan_wait_ = plan.wait;
    if (plan.wait > 0 || plan.value == Plan{}.value) return;
    if (plan.run == 0) {
        mode_ = Mode::kick;
    } else {
        mode_ = Mode::move;
        run_start_ = player_;
        run_length_ = plan.run;
    }
    hold(true);
}

SoccerBot::Plan SoccerBot::best_plan() const {
    Plan best;
    const Vec spot = spot_behind_ball();
    for (int k = 0; k < kFullTurn; ++k) {
        const double heading = heading_ - kSpinPerStep * k;
        const Vec u = facing(heading);
        int contact_steps = 0;
        const Tier now = kick_from(player_, heading, k, &contact_steps);
        if (now != none) {
            const double value = kWorth[now] - (k + contact_steps);
            if (value > best.value) best = {value, k, 0};
        }
        for (double run : kRuns) {
            const Vec stop = player_ + u * run;
            if (!inside_pitch(stop, kPlayerR + 2) || !path_clear(player_, stop, kPlayerR + kOpponentR + 2))
                break;
            const Vec ball = ball_after(k + steps_to_run(run));
            if (segment_distance(ball, player_, stop) < kTouch + 6) break;  // the run would hit the ball
            const int arrive = k + steps_to_run(run) + 1;
            // From where the run stops, the kick that comes round soonest.
            const double towards = direction(stop, ball);
            const double reach =
                eng::rad2deg(std::asin(std::min(1.0, kTouch / std::max(kTouch, length(ball - stop)))));
            Tier found = none;
            double found_value = -1e18;
            double gap = std::fmod(heading - (towards + reach), 360.0);
            if (gap < 0) gap += 360;
            for (int j = int(std::ceil(gap / kSpinPerStep)); j < kFullTurn; ++j) {
                const double h = heading - kSpinPerStep * j;
                if (std::remainder(h - towards, 360.0) < -reach) break;
                int steps = 0;
                const Tier t = kick_from(stop, h, arrive + j, &steps);
                if (t == none) continue;
                const double value = kWorth[t] - (arrive + j + steps);
                if (value > found_value) found = t, found_value = value;
            }
            // Without a kick from there, a run that brings the player behind the ball still helps.
            const double value = found != none ? found_value : -k - length(spot - stop) / 4;
            if (value > best.value) best = {value, k, run};
        }
    }
    return best;
}

// Where the ball will be after some steps, rolling on as it does now (the fence not counted).
Vec SoccerBot::ball_after(int steps) const {
    return clamp_to_pitch(
        ball_ + ball_velocity_ * (kRollKeep * (1 - std::pow(kRollKeep, steps)) / (1 - kRollKeep)), kBallR);
}

SoccerBot::Tier SoccerBot::kick_from(Vec from, double heading, int delay, int* steps_to_contact) const {
    const Vec u = facing(heading);
    // A quick look first: a run that passes far from where the ball is heading never meets it.
    const Vec rough = ball_after(delay + 30) - from;
    if (dot(rough, u) < 0 || std::abs(cross(u, rough)) > kTouch + 3 * length(ball_velocity_) * 30)
        return none;
    for (int n = 1; n <= kLongestRun; ++n) {
        const Vec ball = ball_after(delay + n);
        const Vec contact = from + u * run_distance(n);
        if (length(ball - contact) <= kTouch) {
            *steps_to_contact = n;
            // Too thin a touch barely moves the ball.
            if (std::abs(cross(u, ball - contact)) > kTouch * 0.8) return none;
            if (!inside_pitch(contact, kPlayerR - 1)) return none;
            if (!path_clear(from, contact, kPlayerR + kOpponentR + 2)) return none;
            return judge(contact, ball, u, run_speed(n), ball_after(delay + n + 1) - ball);
        }
        if (dot(ball - contact, u) < -kTouch) return none;  // gone past it
    }
    return none;
}

SoccerBot::Tier SoccerBot::judge(Vec contact, Vec ball, Vec along, double speed, Vec drift) const {
    // The kick goes nearly from the player's centre through the ball's (the rub of the touch drags
    // it a little towards his run), at about 1.7 times his speed along that line plus a push, and
    // the ball keeps what it was already doing.
    const Vec normal = unit(ball - contact);
    const double cut = std::atan2(cross(along, normal), dot(along, normal)) * kCutKept;
    const Vec sent{along.x * std::cos(cut) - along.y * std::sin(cut),
                   along.x * std::sin(cut) + along.y * std::cos(cut)};
    const double kick_speed = 1.7 * speed * std::max(0.0, dot(along, normal)) + 5.4;
    Vec k = unit(sent * kick_speed + drift);
    // A ball against the fence slides along it.
    if ((ball.x < kFenceLeft + kBallR + 3 && k.x < 0) || (ball.x > kFenceRight - kBallR - 3 && k.x > 0))
        k.x = 0;
    if ((ball.y < kFenceTop + kBallR + 3 && k.y < 0) || (ball.y > kFenceBottom - kBallR - 3 && k.y > 0))
        k.y = 0;
    if (length(k) < 0.2) return none;
    k = unit(k);
    const double clear_ball = kBallR + kOpponentR + 4;
    const Vec goal_mouth{goal_line_, (post_top_ + post_bottom_) / 2};
    if (k.x > 0) {
        const Vec at_line = ball + k * ((goal_line_ - ball.x) / k.x);
        const double margin = kPostR + kBallR + 8;
        if (at_line.y > post_top_ + margin && at_line.y < post_bottom_ - margin &&
            path_clear(ball, at_line, clear_ball))
            return shot;
    }
    const Vec onward = ball + k * 300;
    const double off_line = std::abs(direction(ball, onward) - direction(ball, goal_mouth));
    const double off = std::min(off_line, 360 - off_line);
    if (off < 30 && inside_pitch(ball + k * 120, kBallR) && path_clear(ball, onward, clear_ball))
        return advance;
    // Anything that brings the ball nearer the front of the goal, off the fence if need be.
    const Vec goal_front{goal_line_ - 150, goal_mouth.y};
    if (dot(k, unit(goal_front - ball)) > 0.3 && path_clear(ball, ball + k * 80, clear_ball)) return nudge;
    return none;
}

bool SoccerBot::path_clear(Vec from, Vec to, double clearance) const {
    for (const Vec& o : opponents_) {
        // Someone already close only stands in the way of a path that heads towards him.
        if (length(o - from) < clearance && dot(to - from, o - from) <= 0) continue;
        if (segment_distance(o, from, to) < clearance) return false;
    }
    return true;
}

// Behind the ball as seen from the goal: where a run at the ball sends it goalwards.
Vec SoccerBot::spot_behind_ball() const {
    const Vec rest = ball_after(400);
    const Vec goal_mouth{goal_line_, (post_top_ + post_bottom_) / 2};
    return clamp_to_pitch(rest + unit(rest - goal_mouth) * 90, kPlayerR + 6);
}

missiontest::Player careless_touches(uint64_t seed) {
    std::mt19937 pick(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> gap(20, 120), hold(5, 40);
    const int first = gap(pick);
    return [pick, gap, hold, next = first, held = false](missiontest::MissionRun& r) mutable {
        if (--next > 0) return;
        held = !held;
        if (held)
            r.press(640, 360);
        else
            r.release(640, 360);
        next = held ? hold(pick) : gap(pick);
    };
}

missiontest::MissionPlayers players() {
    return {3, kClockSteps, [](uint64_t) -> missiontest::Player { return SoccerBot(); }, careless_touches};
}

}  // namespace mission03bot
