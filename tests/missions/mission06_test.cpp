// Golf: left alone, the clock loses at sixty seconds; the golfer, the balls, the platforms and
// their holes keep their rules at the edges of play. The bot and the careless player are in
// mission06_bot.h, played by the mission table test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "kit/body_effects.h"
#include "kit/mission_clocks.h"
#include "missions/mission06/bolagolf_42.h"
#include "missions/mission06/golf_course.h"
#include "missions/mission06/hoyo_42.h"
#include "missions/mission06/jugador1_j42.h"
#include "missions/mission06/mission06_globals.h"
#include "missions/mission06/plataforma_42.h"
#include "missions/mission06/solidoplat_42.h"
#include "tests/missions/mission06_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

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
    run.play_until_end(mission06bot::kClockSteps, [&](MissionRun&) { ++steps; });
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_GT(steps, 59 * 60) << "the clock's first second can be short after the briefing, never long";
    EXPECT_LE(steps, 60 * 60);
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
            EXPECT_EQ(M6(s.game()).bajar, 1);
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
    EXPECT_EQ(M6(s.game()).temblar, 0);
    EXPECT_EQ(s.game().view.x, 0) << "at rest the view is still";
    const int platform_id = p.id();
    hoyo_42& hole = s.hole_of(p);
    const size_t pieces = s.game().count<pieza_plataforma_42>();

    M6(s.game()).bajar = 1;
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
    EXPECT_EQ(M6(s.game()).bajar, 0);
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
