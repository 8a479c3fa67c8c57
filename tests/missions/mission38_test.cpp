// Escape: a walking agent turned by taps through a maze of doors, a button, potions, a guard, lasers
// and a key to the exit.
#include <cmath>

#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission38/agente.h"
#include "missions/mission38/agente_little.h"
#include "missions/mission38/alien_dispara.h"
#include "missions/mission38/boton_agte.h"
#include "missions/mission38/entrada.h"
#include "missions/mission38/mission38_globals.h"
#include "missions/mission38/puerta_agte_baja.h"
#include "missions/mission38/puerta_agte_sube.h"
#include "tests/missions/mission38_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego38";

// Full size or small: the small form is an agente too.
agente* agent_of(MissionRun& run) {
    return static_cast<agente*>(run.first("agente"));
}

// Puts the agent at a place of the maze, walking one way.
agente* walk_from(MissionRun& run, double x, double y, int direccion) {
    agente* a = agent_of(run);
    a->body().set_position(x, y);
    a->direccion = direccion;
    return a;
}

// Places in the maze, each the middle of a corridor.
constexpr double kTopRowY = 214, kMiddleRowY = 358, kBottomRowY = 502;

TEST(Mission38, EveryPressTurnsHimAQuarterToHisRightAndOnlyWhilePlayRuns) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    agente* a = agent_of(run);
    struct Walked {
        double dx, dy, angle;
    };
    // Down, left, up, right, down again: each a quarter to his right, facing where he walks.
    const Walked expected[] = {{-2, 0, -90}, {0, -2, -180}, {2, 0, -270}, {0, 2, 0}};
    for (const Walked& w : expected) {
        walk_from(run, 640, kBottomRowY, a->direccion);
        run.step();
        run.game().sounds().take_started();
        run.tap(640, 400);
        const double x = a->x, y = a->y;
        run.step();
        EXPECT_NEAR(a->x - x, w.dx, 1e-3);
        EXPECT_NEAR(a->y - y, w.dy, 1e-3);
        EXPECT_NEAR(std::remainder(a->angle - w.angle, 360), 0, 1e-3);
        EXPECT_EQ(run.times_started("snd_click"), 1);
    }
    run.globals().receso = 1;
    run.step();
    const int before = a->direccion;
    const double x = a->x, y = a->y;
    run.tap(640, 400);
    run.step(5);
    EXPECT_EQ(a->direccion, before) << "a press during a freeze turns nothing";
    EXPECT_EQ(a->x, x);
    EXPECT_EQ(a->y, y) << "nor does he walk";
}

// What he dies of, and what he walks through unharmed. The full-size agent does not fit the gap the
// lasers leave in the middle corridor.
TEST(Mission38, WallsLasersAndShotsKillHimWhatHeWalksOverDoesNot) {
    struct Case {
        const char* what;
        double x, y;
        int direccion;
        bool dies;
    };
    for (const Case& c :
         {Case{"into the left wall", 110, kBottomRowY, agente::izquierda, true},
          Case{"into the lasers' gap at full size", 700, kMiddleRowY, agente::izquierda, true},
          Case{"along the bottom corridor", 1000, kBottomRowY, agente::izquierda, false}}) {
        MissionRun run(kScene, 2);
        run.dismiss_briefing();
        walk_from(run, c.x, c.y, c.direccion);
        run.game().sounds().take_started();
        run.step(60);
        EXPECT_EQ(run.globals().perder, c.dies ? 1 : 0) << c.what;
        EXPECT_EQ(run.times_started("snd_muertej8"), c.dies ? 1 : 0) << c.what;
    }
}

TEST(Mission38, TheExitLetsOutOnlyAnAgentWithAKeyOfEitherKind) {
    struct Case {
        const char* what;
        const char* key;  // picked up on the way, or none
        bool wins;
    };
    for (const Case& c : {Case{"no key", nullptr, false}, Case{"the key", "llave_38", true},
                          Case{"the key card", "llave2_38", true}}) {
        MissionRun run(kScene, 3);
        run.dismiss_briefing();
        agente* a = walk_from(run, 330, kMiddleRowY, agente::izquierda);
        if (c.key) {
            eng::Instance* key = run.first(c.key);
            key->x = 310;
            key->y = kMiddleRowY;
        }
        const int won = run.steps_until(40, [&] { return run.globals().ganar == 1; });
        EXPECT_EQ(won > 0, c.wins) << c.what;
        if (!c.wins) {
            EXPECT_EQ(run.globals().perder, 0) << "the exit itself does him no harm";
            EXPECT_EQ(a->conllave, 0);
        }
        run.step(60);
        EXPECT_EQ(run.globals().ganar, c.wins ? 1 : 0) << c.what;
        EXPECT_EQ(run.globals().perder, c.wins ? 0 : 1) << c.what << ": keyless, he walks on into the wall";
    }
}

// The guard sees him only while he is fully visible; a sighting freezes play for that step, starts
// the shooting, and loses the mission twenty steps of play later. Those twenty steps do not run
// during a pause, and an escape made within them stands.
TEST(Mission38, TheGuardSeesOnlyAVisibleAgentAndLosesTheMissionTwentyStepsOfPlayLater) {
    struct Case {
        const char* what;
        bool invisible, pause, escapes;
    };
    for (const Case& c :
         {Case{"seen", false, false, false}, Case{"half invisible", true, false, false},
          Case{"seen, then paused", false, true, false}, Case{"seen, then out", false, false, true}}) {
        MissionRun run(kScene, 4);
        run.dismiss_briefing();
        auto* guard = static_cast<alien_dispara*>(run.first("alien_dispara"));
        agente* a = walk_from(run, 640, kTopRowY, agente::derecha);
        a->invisible = c.invisible ? 1 : 0;
        if (c.invisible) a->set_timer(0, agente::kInvisibleSteps);
        run.game().sounds().take_started();
        const int seen = run.steps_until(60, [&] { return guard->tocoagente > 0; });
        if (c.invisible) {
            EXPECT_EQ(seen, -1) << c.what;
            run.step(60);
            EXPECT_EQ(run.globals().perder, 0) << c.what;
            EXPECT_EQ(run.times_started("snd_balacactus"), 0) << c.what;
            continue;
        }
        ASSERT_GT(seen, 0) << c.what;
        EXPECT_EQ(run.globals().algo, alien_dispara::kSightFreeze) << c.what;
        // Out of the light at once, so that only the guard's count can lose the mission.
        walk_from(run, 640, kBottomRowY, agente::derecha);
        if (c.pause) {
            run.globals().receso = 1;
            run.step(100);
            EXPECT_EQ(run.globals().perder, 0) << c.what;
            run.globals().receso = 0;
        }
        if (c.escapes) {
            run.globals().ganar = 1;
            run.step(40);
            EXPECT_EQ(run.globals().perder, 0) << c.what;
            continue;
        }
        bool shot_down_its_corridor = false, shot_through_the_wall = false;
        const int lost = run.steps_until(40, [&] {
            for (eng::Instance* shot : run.all("disparo_alien")) {
                shot_down_its_corridor |= std::abs(shot->x - guard->x) < 0.5 && shot->y > guard->y + 20;
                shot_through_the_wall |= shot->y > 298;  // the wall under the guard's corridor
            }
            return run.globals().perder == 1;
        });
        EXPECT_NEAR(lost, alien_dispara::kLossSteps, 2) << c.what;
        EXPECT_TRUE(shot_down_its_corridor) << c.what << ": the scene's guard shoots down";
        EXPECT_FALSE(shot_through_the_wall) << c.what;
        EXPECT_GT(run.times_started("snd_balacactus"), 0) << c.what << ": it opened fire";
    }
}

// The pink potion makes him an agent at half size who walks, turns and carries on with his key and
// invisibility; he fits the lasers' gap, and after 300 steps grows back, visible even if his
// invisibility had time left.
TEST(Mission38, TheSmallAgentSlipsThroughTheLasersAndGrowsBackVisible) {
    MissionRun run(kScene, 5);
    run.dismiss_briefing();
    agente* a = walk_from(run, 960, kMiddleRowY, agente::izquierda);
    a->conllave = 1;
    a->invisible = 1;
    a->set_timer(0, agente::kInvisibleSteps);
    run.game().sounds().take_started();
    const int shrunk = run.steps_until(60, [&] { return run.first("agente_little") != nullptr; });
    ASSERT_GT(shrunk, 0);
    EXPECT_EQ(run.all("agente").size(), 1u) << "he became the small one";
    EXPECT_EQ(run.times_started("snd_armado1j6"), 1);
    auto* small = static_cast<agente_little*>(run.first("agente_little"));
    EXPECT_EQ(small->xscale, agente_little::kScale);
    EXPECT_EQ(small->direccion, agente::izquierda);
    EXPECT_EQ(small->conllave, 1);
    EXPECT_EQ(small->invisible, 1);
    EXPECT_GT(small->timer_left(0), agente::kInvisibleSteps - 60) << "his invisibility carries over";
    const double x = small->x;
    run.step(200);
    EXPECT_NEAR(small->x, x - 400, 0.05) << "past the lasers at 640";
    EXPECT_EQ(run.globals().perder, 0);
    run.step(agente::kSmallSteps - 200 - 1);
    ASSERT_TRUE(agent_of(run)->is<agente_little>()) << "not a step early";
    run.step();
    agente* grown = agent_of(run);
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(grown->is<agente_little>());
    EXPECT_EQ(grown->xscale, 1);
    EXPECT_EQ(grown->conllave, 1);
    EXPECT_EQ(grown->direccion, agente::izquierda);
    EXPECT_EQ(grown->invisible, 0);
    run.step();
    EXPECT_EQ(grown->alpha, 1);
}

// The button swings both doors open (each 96 units into its wall) while the view shakes with the
// rumble for 45 steps and comes back exactly; it rests for 60 steps, so he walks off it without
// swinging them back. The T key shakes as long, and then stops too.
TEST(Mission38, TheButtonSwingsTheDoorsWhileTheGroundShakesAndTheTKeyShakesAsLong) {
    MissionRun run(kScene, 6);
    run.dismiss_briefing();
    eng::Game& g = run.game();
    auto* up = static_cast<puerta_agte_sube*>(run.first("puerta_agte_sube"));
    auto* down = static_cast<puerta_agte_baja*>(run.first("puerta_agte_baja"));
    const double view_x = g.view.x, view_y = g.view.y;
    walk_from(run, 960, kBottomRowY, agente::izquierda);
    g.sounds().take_started();
    const int pressed = run.steps_until(60, [&] { return M38(g).estadopuerta == 1; });
    ASSERT_GT(pressed, 0);
    EXPECT_EQ(run.times_started("snd_abrepuerta"), 1);
    EXPECT_EQ(run.first("boton_agte")->shown_frame(), boton_agte::kUpFrame) << "it shows next step";
    run.step();
    EXPECT_EQ(run.first("boton_agte")->shown_frame(), boton_agte::kDownFrame);
    EXPECT_TRUE(g.view.x != view_x || g.view.y != view_y);
    EXPECT_TRUE(g.sounds().playing("snd_terr42"));
    run.step(60);
    EXPECT_EQ(M38(g).estadopuerta, 1) << "walking off it switches nothing";
    EXPECT_EQ(M38(g).temblar38, 0);
    EXPECT_EQ(g.view.x, view_x);
    EXPECT_EQ(g.view.y, view_y);
    EXPECT_FALSE(g.sounds().playing("snd_terr42"));
    EXPECT_NEAR(up->y, up->miy - puerta_agte::kTravel, 1e-3);
    EXPECT_NEAR(down->y, down->miy + puerta_agte::kTravel, 1e-3);

    g.first<entrada>()->key_t();
    EXPECT_EQ(run.steps_until(60, [&] { return M38(g).temblar38 == 0; }), entrada::kKeyShakeSteps);
    run.step();
    EXPECT_EQ(g.view.x, view_x);
    EXPECT_FALSE(g.sounds().playing("snd_terr42"));
}

// A shut door holds him back rather than killing him; he walks on once it opens.
TEST(Mission38, AShutDoorHoldsHimUntilItOpens) {
    MissionRun run(kScene, 7);
    run.dismiss_briefing();
    agente* a = walk_from(run, 420, kTopRowY, agente::derecha);
    run.step(80);
    EXPECT_EQ(run.globals().perder, 0);
    EXPECT_LT(a->x, 470) << "held at the door";
    M38(run.game()).estadopuerta = 1;
    run.step(80);
    EXPECT_GT(a->x, 520) << "through the doorway";
    EXPECT_EQ(run.globals().perder, 0);
}

// The way out the briefing promises: every bend a single tap, the doors open from the button, the
// guard passed half invisible, the lasers passed small, in about half a minute.
TEST(Mission38, TheWayOutTakesEveryPieceOfTheMazeInHalfAMinute) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        mission38bot::MazeBot bot;
        bool passed_guard_unseen = false, passed_lasers_small = false;
        const int won = run.steps_until(mission38bot::kMinuteOfPlay, [&] {
            bot(run);
            const agente* a = agent_of(run);
            if (a && std::abs(a->x - 712) < 2 && a->y < 280) passed_guard_unseen = a->invisible == 1;
            if (a && std::abs(a->x - 640) < 2 && a->y > 298 && a->y < 418)
                passed_lasers_small = a->is<agente_little>();
            return run.ended();
        });
        EXPECT_EQ(run.globals().ganar, 1) << "seed " << seed;
        EXPECT_TRUE(passed_guard_unseen) << "seed " << seed;
        EXPECT_TRUE(passed_lasers_small) << "seed " << seed;
        EXPECT_GT(won, 25 * 60) << "seed " << seed;
        EXPECT_LT(won, 35 * 60) << "seed " << seed;
    }
}

}  // namespace
