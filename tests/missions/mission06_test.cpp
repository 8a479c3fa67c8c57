// Golf: a bot that aims by the arrow's rhythm and the strength bar's wins every seed inside the
// minute, careless play loses to the clock, and the golfer, the balls, the platforms and their
// holes keep their rules at the edges of play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/mission_clocks.h"
#include "missions/mission06/bolagolf_42.h"
#include "missions/mission06/globales_j6.h"
#include "missions/mission06/golf_course.h"
#include "missions/mission06/hoyo_42.h"
#include "missions/mission06/jugador1_j42.h"
#include "missions/mission06/plataforma_42.h"
#include "missions/mission06/solidoplat_42.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

// Sixty seconds on the clock and a little slack.
constexpr int kClockSteps = 61 * 60;

double mid_x(const eng::Rect& r) {
    return (r.l + r.r) / 2;
}
double mid_y(const eng::Rect& r) {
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

}  // namespace

TEST(Mission6Golf, BotSinksTenWithinTheMinuteOnEverySeed) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego6", seed);
        run.dismiss_briefing();
        GolfBot bot;
        int steps = 0;
        run.play_until_end(kClockSteps, [&](MissionRun& r) {
            ++steps;
            bot(r);
        });
        EXPECT_EQ(run.globals().ganar, 1) << "seed " << seed << " sank " << run.globals().puntajej[6];
        EXPECT_EQ(run.globals().perder, 0) << "seed " << seed;
        std::printf("[ mission 6 ] seed %llu: %g holes, %.1f s\n", static_cast<unsigned long long>(seed),
                    run.globals().puntajej[6], steps / 60.0);
    }
}

namespace {

// The mission entered as from the hub, briefing closed, with helpers to set a scene up.
class Golf {
public:
    explicit Golf(uint64_t seed = 1) : run(std::make_unique<MissionRun>("room_juego6", seed)) {
        run->dismiss_briefing();
    }
    eng::Game& game() { return run->game(); }
    Globals& gl() { return run->globals(); }
    jugador1_j42& golfer() { return *game().first<jugador1_j42>(); }
    bolagolf_42* unshot_ball() {
        for (bolagolf_42* b : game().all<bolagolf_42>())
            if (b->lanzada == 0) return b;
        return nullptr;
    }
    // Steps until a ball lies still on the tee and a platform stands at rest.
    bolagolf_42& ready() {
        for (int i = 0; i < 600; ++i) {
            bolagolf_42* b = unshot_ball();
            plataforma_42* p = game().first<plataforma_42>();
            if (b && std::abs(b->y - golf::kTeeY) < 0.5 && std::abs(b->body().vy()) < 0.01 && p &&
                p->movimiento == 0)
                return *b;
            run->step();
        }
        ADD_FAILURE() << "no ball came to rest on the tee";
        return *unshot_ball();
    }
    plataforma_42& platform() { return *game().first<plataforma_42>(); }
    hoyo_42& hole_of(const plataforma_42& p) {
        hoyo_42* best = nullptr;
        for (hoyo_42* h : game().all<hoyo_42>())
            if (h->entro == 0 && (!best || std::abs(h->x - p.x) < std::abs(best->x - p.x))) best = h;
        return *best;
    }
    int count_started(const std::string& sound) {
        int n = 0;
        for (const std::string& s : game().sounds().take_started()) n += s == sound;
        return n;
    }
    // A shot at a known aim and strength, as the arrow and the bar would give it.
    bolagolf_42& shoot(double aim, double strength) {
        bolagolf_42& b = ready();
        b.rotar = 0;
        b.rotacionarco = aim;
        golfer().fuerza = strength;
        run->release(640, 400);
        run->step();
        EXPECT_EQ(b.lanzada, 1);
        return b;
    }

    std::unique_ptr<MissionRun> run;
};

}  // namespace

TEST(Mission6Golf, LeftAloneTheClockLosesAtSixtySeconds) {
    MissionRun run("room_juego6", 1);
    run.dismiss_briefing();
    int steps = 0;
    run.play_until_end(kClockSteps, [&](MissionRun&) { ++steps; });
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_GT(steps, 59 * 60) << "the clock's first second can be short after the briefing, never long";
    EXPECT_LE(steps, 60 * 60);
}

// Taps and holds at random moments, as someone who has not read the briefing gives them.
TEST(Mission6Golf, CarelessShotsLoseToTheClock) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego6", seed);
        run.dismiss_briefing();
        std::mt19937 pick(static_cast<unsigned>(seed));
        std::uniform_int_distribution<int> gap(10, 90), hold(1, 60);
        int next = gap(pick);
        bool held = false;
        run.play_until_end(kClockSteps, [&](MissionRun& r) {
            if (--next > 0) return;
            held = !held;
            if (held)
                r.press(640, 400);
            else
                r.release(640, 400);
            next = held ? hold(pick) : gap(pick);
        });
        EXPECT_EQ(run.globals().perder, 1) << "seed " << seed << " sank " << run.globals().puntajej[6];
        EXPECT_EQ(run.globals().ganar, 0) << "seed " << seed;
    }
}

TEST(Mission6Golfer, StrengthRunsUpAndDownTheBarWhileHeldAndIsBackAtTheLowEndAfterARelease) {
    Golf s;
    s.ready();
    jugador1_j42& golfer = s.golfer();
    s.run->press(640, 400);
    std::vector<double> seen;
    for (int i = 0; i < 86; ++i) {
        s.run->step();
        seen.push_back(golfer.fuerza);
    }
    for (size_t k = 0; k < 42; ++k) EXPECT_EQ(seen[k], 20 + 4 * double(k)) << "step " << k;
    EXPECT_EQ(seen[41], golf::kMaxStrength);
    for (size_t k = 42; k < 84; ++k) EXPECT_EQ(seen[k], 180 - 4 * double(k - 42)) << "step " << k;
    EXPECT_EQ(seen[83], golf::kMinStrength) << "and back down to the low end";
    EXPECT_EQ(seen[84], 20) << "then up again";

    // Released on the way down: 5 steps later the bar is back at 16, and the next hold climbs.
    Golf t;
    bolagolf_42& ball = t.ready();
    t.golfer().fuerza = 100;
    t.golfer().aumentar = 0;
    ball.rotar = 0;
    t.run->release(640, 400);
    t.run->step(5);
    EXPECT_EQ(t.golfer().fuerza, 100);
    t.run->step();
    EXPECT_EQ(t.golfer().fuerza, golf::kMinStrength);
    EXPECT_EQ(t.golfer().aumentar, 1) << "a shot is never weaker than the low end of the bar";
}

TEST(Mission6Golfer, HoldingChargesNothingUntilTheBallHasComeNearHim) {
    Golf s;
    s.ready();
    s.run->release(640, 400);  // shoot the first ball away
    s.run->step();
    bolagolf_42* next = nullptr;
    for (int i = 0; i < 20 && !next; ++i) {
        s.run->step();
        next = s.unshot_ball();
    }
    ASSERT_NE(next, nullptr);
    s.run->step(6);  // the bar is back at its low end
    s.run->press(640, 400);
    int charged_at = -1;
    for (int i = 0; i < 120 && charged_at < 0; ++i) {
        const int was_near = next->cerca;
        const double was = s.golfer().fuerza;
        s.run->step();
        if (s.golfer().fuerza != was) charged_at = i;
        if (was_near == 0) {
            EXPECT_EQ(s.golfer().fuerza, was) << "step " << i << ": the ball was still high";
        }
    }
    EXPECT_GT(charged_at, 10) << "the ball falls a while before it reaches him";
    EXPECT_EQ(next->cerca, 1);
}

TEST(Mission6Ball, AReleaseWhileTheBallFallsDoesNotShootAndThePressKeepsTheArrowFrozen) {
    Golf s;
    s.ready();
    s.run->release(640, 400);
    s.run->step(6);
    bolagolf_42* next = s.unshot_ball();
    ASSERT_NE(next, nullptr);
    s.run->step(10);
    ASSERT_GT(next->distance_to_point(golf::kTeeX, golf::kTeeY), golf::kOnTee);
    s.run->press(640, 400);
    s.run->step();
    const double frozen = next->rotacionarco;
    EXPECT_EQ(next->rotar, 0);
    s.run->release(640, 400);
    s.run->step();
    EXPECT_EQ(next->lanzada, 0) << "too far from the tee to be struck";
    s.ready();
    EXPECT_EQ(next->rotacionarco, frozen) << "lying on the tee, it still points where the press froze it";
    s.golfer().fuerza = 120;
    s.game().sounds().take_started();
    s.run->tap(640, 400);
    s.run->step();
    EXPECT_EQ(next->lanzada, 1);
    EXPECT_EQ(s.count_started("snd_golf42_lanzar"), 1);
    const double dir = std::atan2(-next->body().vy(), next->body().vx()) * 180 / M_PI;
    EXPECT_NEAR(dir, frozen, 2) << "and flies off along it";
}

// Whatever the aim, the weakest shot leaves the tee: the topspin of every shot runs it off the
// lip and into the water, so no struck ball is left where the next one falls.
TEST(Mission6Ball, TheWeakestShotLeavesTheTeeAtEveryAim) {
    for (double aim : {0.0, 15.0, 30.0, 45.0, 60.0, 75.0}) {
        Golf s;
        s.ready();
        s.game().sounds().take_started();
        bolagolf_42& b = s.shoot(aim, golf::kMinStrength);
        const int id = b.id();
        s.run->step(90);
        EXPECT_EQ(s.game().find_id(id), nullptr) << "aim " << aim << ": the ball is still about";
        EXPECT_EQ(s.count_started("snd_splash"), 1) << "aim " << aim << ": it went into the water";
    }
}

TEST(Mission6Ball, TheFirstBallFallsOntoTheTeeUnstruckByTheReleaseThatClosedTheBriefing) {
    Golf s;
    bolagolf_42& b = s.ready();
    EXPECT_EQ(b.lanzada, 0);
    EXPECT_NEAR(b.x, golf::kTeeX, 0.5);
    EXPECT_NEAR(b.y, golf::kTeeY, 0.5);
    EXPECT_EQ(s.game().count<bolagolf_42>(), 1);
}

// A hole slows a ball to a third in every step over it and takes it once it is below 4 a step;
// a hole that has taken a ball takes no other.
TEST(Mission6Hole, SlowsABallToAThirdEachStepAndTakesItBelowFour) {
    struct Case {
        double vx;
        int steps_to_drop;  // 0: never
        int entro;
    };
    const Case cases[] = {{3, 1, 0}, {12, 1, 0}, {-12, 1, 0}, {13, 2, 0}, {36, 2, 0}, {40, 3, 0}, {3, 0, 1}};
    for (const Case& c : cases) {
        Golf s;
        s.ready();
        plataforma_42& p = s.platform();
        hoyo_42& hole = s.hole_of(p);
        hole.entro = c.entro;
        bolagolf_42& ball = *s.unshot_ball();
        ball.lanzada = 1;
        ball.crear = 1;
        ball.body().set_gravity_scale(0);
        // Held over the cup step after step, keeping the speed the cup has left it.
        const int id = ball.id();
        int dropped = 0;
        double vx = c.vx;
        for (int step = 1; step <= 4 && !dropped; ++step) {
            ball.body().set_position(hole.x, hole.y);
            ball.body().set_velocity(vx, 0);
            s.run->step();
            if (!s.game().find_id(id))
                dropped = step;
            else
                vx = ball.body().vx();
        }
        EXPECT_EQ(dropped, c.steps_to_drop) << "vx " << c.vx << " entro " << c.entro;
        if (c.steps_to_drop) {
            EXPECT_EQ(s.gl().puntajej[6], 1);
            EXPECT_EQ(hole.entro, 1);
            EXPECT_EQ(globales_j6_de(s.game()).bajar, 1);
        } else {
            EXPECT_EQ(s.gl().puntajej[6], 0) << "a used hole takes nothing";
        }
    }
}

// After a hole, every platform sinks with the ground shaking; once gone, its ramps go with it,
// its hole stays behind out of play, and a new platform rises 30 steps later and rests.
TEST(Mission6Platform, SinksAfterAHoleLeavesItsHoleOutOfPlayAndANewOneRises) {
    Golf s;
    s.ready();
    plataforma_42& p = s.platform();
    EXPECT_GE(p.miyfinal, golf::kRestTop);
    EXPECT_LT(p.miyfinal, golf::kRestBottom + 0.5);
    EXPECT_EQ(p.miyfinal, std::round(p.miyfinal));
    EXPECT_NEAR(p.y, p.miyfinal, golf::kPlatformSpeed);
    EXPECT_EQ(globales_j6_de(s.game()).temblar, 0);
    EXPECT_EQ(s.game().view.x, 0) << "at rest the view is still";
    const int platform_id = p.id();
    hoyo_42& hole = s.hole_of(p);
    const size_t pieces = s.game().count<pieza_plataforma_42>();

    globales_j6_de(s.game()).bajar = 1;
    s.game().sounds().take_started();
    s.run->step();
    EXPECT_EQ(p.movimiento, 2);
    EXPECT_EQ(s.count_started("snd_terr42"), 1);
    double shaken = 0;
    const double sinking_from = p.y;
    s.run->step(10);
    EXPECT_NEAR(p.y - sinking_from, 10 * golf::kPlatformSpeed, 0.5) << "it sinks 4 units a step";
    EXPECT_NEAR(hole.y - p.y, p.layout().hole_dy, 1) << "its hole goes down with it";
    while (s.game().find_id(platform_id)) {
        shaken = std::max(shaken, std::abs(s.game().view.x) + std::abs(s.game().view.y));
        EXPECT_LE(std::abs(s.game().view.x), jugador1_j42::kShake);
        s.run->step();
    }
    EXPECT_GT(shaken, 0) << "the view trembles while it sinks";
    EXPECT_EQ(s.game().count<pieza_plataforma_42>(), 0)
        << "its ramps and blocks went with it (" << pieces << ")";
    ASSERT_TRUE(hole.alive()) << "its hole stays";
    EXPECT_EQ(hole.entro, 1);
    EXPECT_FALSE(hole.body().active()) << "out of play: it meets nothing";

    int rose_after = 0;
    while (!s.game().exists<plataforma_42>() && rose_after < 100) {
        s.run->step();
        ++rose_after;
    }
    // The golfer notices in his next step that none is left.
    EXPECT_NEAR(rose_after, jugador1_j42::kPlatformDelay, 1);
    plataforma_42& next = s.platform();
    EXPECT_EQ(globales_j6_de(s.game()).bajar, 0);
    EXPECT_GE(next.x, golf::kPlatformMinX);
    EXPECT_LT(next.x, golf::kPlatformMaxX);
    EXPECT_NEAR(next.y, golf::kPlatformStartY - golf::kPlatformSpeed, 0.5);
    s.run->step(200);
    EXPECT_EQ(next.movimiento, 0);
    EXPECT_EQ(s.game().view.x, 0) << "at rest again, the shaking stops";
    EXPECT_TRUE(hole.alive());
}

// A pause just after a shot, or a shot ball gone before its order falls due, must not leave play
// without balls.
TEST(Mission6Ball, TheNextBallComesWhateverHappensInTheFiveStepsAfterAShot) {
    {
        Golf s;
        s.shoot(45, 120);
        s.gl().receso = 1;
        s.run->step(30);
        EXPECT_EQ(s.unshot_ball(), nullptr) << "nothing comes while frozen";
        s.gl().receso = 0;
        s.run->step(3);
        EXPECT_NE(s.unshot_ball(), nullptr) << "the order waited for play";
    }
    {
        Golf s;
        bolagolf_42& shot = s.shoot(45, 120);
        shot.destroy();
        s.run->step(2);
        EXPECT_NE(s.unshot_ball(), nullptr) << "the golfer fetched one";
        s.run->step(10);
        EXPECT_EQ(s.game().count<bolagolf_42>(), 1) << "and only one";
    }
}

TEST(Mission6Golf, TheTenthHoleAndTheClocksZeroOneStepApartRaiseOneFlag) {
    Golf s;
    s.ready();
    eng::Instance* clock = s.game().first(s.game().kinds().get("reloj_juego46"));
    ASSERT_NE(clock, nullptr);
    static_cast<mission_clock*>(clock)->tiempo = 1;
    clock->set_timer(0, 1);                  // its last tick falls in the next step
    s.gl().puntajej[6] = golf::kHolesToWin;  // the tenth hole, in this step's contacts
    s.run->step(3);
    EXPECT_EQ(s.gl().ganar + s.gl().perder, 1);
}

TEST(Mission6Golf, TheTenthHoleWins) {
    Golf s;
    s.ready();
    s.gl().puntajej[6] = golf::kHolesToWin - 1;
    plataforma_42& p = s.platform();
    hoyo_42& hole = s.hole_of(p);
    bolagolf_42& ball = *s.unshot_ball();
    ball.body().set_position(hole.x, hole.y);
    ball.body().set_velocity(1, 0);
    s.run->step(2);
    EXPECT_EQ(s.gl().puntajej[6], golf::kHolesToWin);
    EXPECT_EQ(s.gl().puntajeparcial, golf::kHolesToWin);
    EXPECT_EQ(s.gl().ganar, 1);
    EXPECT_EQ(s.gl().perder, 0);
}

// The soft tee softens balls landing on it; a ball struck upward off it keeps its launch, so the
// same shot flies the same whether the ball has only just settled or has lain there a while.
TEST(Mission6Ball, TheSameShotLeavesTheTeeAlikeHoweverLongTheBallHasLain) {
    double vx[2], vy[2];
    for (int k = 0; k < 2; ++k) {
        Golf s;
        s.ready();
        s.run->step(k * 300);
        bolagolf_42& b = s.shoot(45, 120);
        vx[k] = b.body().vx();
        vy[k] = b.body().vy();
    }
    EXPECT_NEAR(vx[0], vx[1], 1e-3);
    EXPECT_NEAR(vy[0], vy[1], 1e-3);
    EXPECT_NEAR(std::hypot(vx[0], vy[0]), 120 / 11.88, 0.3) << "the full launch, nothing taken off";
}

// The backswing a press starts stops at the top, and the swing a release starts stops at the
// follow-through, also when they end behind a pause: nothing loops while the game waits.
TEST(Mission6Golfer, SwingsStopOnTheirLastFrameEvenBehindAPause) {
    Golf s;
    s.ready();
    s.run->press(640, 400);
    s.run->step();
    EXPECT_EQ(s.golfer().anim_speed, 1) << "the press starts the backswing";
    s.gl().receso = 1;
    s.run->step(20);
    EXPECT_EQ(s.golfer().sprite->name, "spr_golf1_42");
    EXPECT_EQ(s.golfer().shown_frame(), 3);
    EXPECT_EQ(s.golfer().anim_speed, 0);
    s.gl().receso = 0;
    s.run->step(2);
    s.run->release(640, 400);
    s.run->step();
    EXPECT_EQ(s.golfer().sprite->name, "spr_2golf1_42");
    s.gl().receso = 1;  // the next ball waits for play, so nothing cuts the swing short
    s.run->step(10);
    EXPECT_EQ(s.golfer().shown_frame(), 6);
    EXPECT_EQ(s.golfer().anim_speed, 0);
}
