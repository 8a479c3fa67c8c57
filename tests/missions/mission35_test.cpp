// Viking: the power swings while a finger is held and the release throws the axe; an axe against
// the statue scores in every step of contact and the shattered statue wins half a second later;
// a bomb hit or the axe's return loses; a new axe comes only once the last one is gone.
#include <iostream>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission35/asteroid_j2.h"
#include "missions/mission35/jugador1j2.h"
#include "missions/mission35/moai.h"
#include "missions/mission35/proyectil1.h"
#include "tests/missions/mission35_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using mission35bot::kMinuteOfPlay;
using mission35bot::VikingBot;
using missiontest::MissionRun;

constexpr const char* kScene = "room_juego35";

jugador1j2* viking_of(MissionRun& run) {
    return static_cast<jugador1j2*>(run.first("jugador1j2"));
}

TEST(Mission35Viking, TheBotShattersTheStatueAndWinsHalfASecondLater) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        VikingBot bot;
        int64_t shattered = -1;
        run.play_until_end(kMinuteOfPlay, [&](MissionRun& r) {
            const auto* statue = static_cast<const moai*>(r.first("moai"));
            if (shattered < 0 && statue && statue->muerto == 1) shattered = r.game().steps();
            bot(r);
        });
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_GE(run.globals().puntajeparcial, 10);
        ASSERT_GT(shattered, 0);
        EXPECT_NEAR(run.game().steps() - shattered, moai::kWinAfter, 2);
        std::cout << "seed " << seed << ": won after " << run.game().steps() - start << " steps\n";
    }
}

// Held, the power climbs by 5 to the top and swings back down: let go at the top it is 100, a few
// steps later less.
TEST(Mission35Viking, ThePowerSwingsWhileHeldAndAPressWhileArmedDoesNotJump) {
    struct Case {
        int held;
        double fuerza;
    };
    for (const Case c : {Case{1, 5}, Case{20, 100}, Case{21, 95}, Case{26, 70}, Case{40, 0}, Case{41, 5}}) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        run.step(5);
        jugador1j2* viking = viking_of(run);
        const double y = viking->y;
        run.times_started("snd_saltoj2");
        run.press(640, 400);
        for (int k = 0; k < c.held; ++k) run.step();
        EXPECT_EQ(viking->fuerza, c.fuerza);
        EXPECT_EQ(run.times_started("snd_saltoj2"), 0);
        EXPECT_NEAR(viking->y, y, 1) << "a press while armed is no jump";
    }
}

// An axe put down at a point, at rest: the throws these cases need, without their flight.
proyectil1* axe_at(MissionRun& run, double x, double y) {
    auto* axe = run.game().create<proyectil1>(x, y);
    axe->body().set_velocity(0, 0);
    return axe;
}

TEST(Mission35Viking, AnAxeAgainstTheStatueScoresInEveryStepAndTheShatteringWinsLater) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    auto* statue = static_cast<moai*>(run.first("moai"));
    run.globals().puntajej[35] = 4;
    const eng::Rect face = statue->bbox();
    axe_at(run, face.l + 10, face.t + 40);
    run.step();
    EXPECT_EQ(run.globals().puntajej[35], 6);
    EXPECT_EQ(statue->tint.r, 0x80) << "flashed grey";
    ASSERT_GT(run.steps_until(5, [&] { return statue->muerto == 1; }), 0);
    EXPECT_GE(run.globals().puntajej[35], 10);
    EXPECT_FALSE(statue->body().active()) << "a shattered statue still stood in the axe's way";
    EXPECT_EQ(run.globals().ganar, 0);
    ASSERT_GT(run.steps_until(40, [&] { return run.globals().ganar == 1; }), 25);
    EXPECT_EQ(run.globals().perder, 0);
}

// A bomb hit loses whatever the score, and even in the half second between the shattering and the
// win: then the win never comes, so only one overlay does.
TEST(Mission35Viking, ABombHitLosesEvenWhenTheStatueIsAlmostOrAlreadyBroken) {
    for (const double score : {8.0, 10.0}) {
        SCOPED_TRACE("score " + std::to_string(score));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        run.globals().puntajej[35] = score;
        run.step(2);
        const eng::Instance* bomb = run.first("asteroid1j2");
        axe_at(run, bomb->x, bomb->y);
        ASSERT_GT(run.steps_until(3, [&] { return run.globals().perder == 1; }), 0);
        EXPECT_EQ(run.all("asteroid1j2").size(), 0u);
        EXPECT_EQ(run.all("humo_mesa").size(), size_t(asteroid_j2::kSmokePuffs)) << "smoke over the sky";
        run.step(60);
        EXPECT_EQ(run.globals().ganar, 0);
    }
}

// Close to him at the throw the axe is harmless; once it has been away, coming back kills him.
TEST(Mission35Viking, TheAxeKillsHimOnlyOnceItHasBeenAway) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    jugador1j2* viking = viking_of(run);
    proyectil1* axe = axe_at(run, viking->x + jugador1j2::kAxeDx, viking->y + jugador1j2::kAxeDy);
    run.step(5);
    EXPECT_EQ(run.globals().perder, 0) << "the axe in his hand killed him";
    axe->body().set_position(viking->x, viking->y - 300);
    axe->body().set_velocity(0, 0);
    run.step();
    ASSERT_EQ(axe->cree, 1);
    axe->body().set_position(viking->x, viking->y);
    run.step(2);
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.all("proyectil1").size(), 0u);
}

// The new axe's mark falls due under the pause dialog: it is put off, not lost.
TEST(Mission35Viking, ANewAxeStillComesWhenItsMarkFallsDueWhilePaused) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    jugador1j2* viking = viking_of(run);
    viking->armado = 0;
    run.globals().algo = 1;
    viking->timer(1);
    EXPECT_EQ(viking->armado, 0);
    EXPECT_EQ(viking->timer_left(1), jugador1j2::kRearmSteps);
    run.globals().algo = 0;
    viking->timer(1);
    EXPECT_EQ(viking->armado, 1);
}

TEST(Mission35Viking, UnarmedHeJumpsOnceUntilHeLandsAgain) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    run.step(5);
    jugador1j2* viking = viking_of(run);
    viking->armado = 0;
    const double y = viking->y;
    run.times_started("snd_saltoj2");
    run.tap(640, 400);
    run.step(10);
    EXPECT_LT(viking->y, y - 30);
    run.tap(640, 400);
    run.step();
    EXPECT_EQ(run.times_started("snd_saltoj2"), 1) << "a second jump in the air";
    ASSERT_GT(run.steps_until(200, [&] { return viking->salto == 0; }), 0);
    EXPECT_NEAR(viking->y, y, 2) << "he came down on his raft";
    run.tap(640, 400);
    run.step();
    EXPECT_EQ(run.times_started("snd_saltoj2"), 1);
}

}  // namespace
