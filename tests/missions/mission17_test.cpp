// Invasion: walkers come one at a time towards the castle door; the cannon must shoot the bad ones
// and spare the good ones, ten of whom must get in.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission17/balaj17.h"
#include "missions/mission17/buenoj17.h"
#include "missions/mission17/maloj17.h"
#include "missions/mission17/mission17_globals.h"
#include "missions/mission17/personaje_j17.h"
#include "missions/mission17/puertasensor.h"
#include "missions/mission17/tanquej17.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego17";

// Takes whoever the door sent out off the field and sends out a walker of kind T instead, at the
// door's starting point.
template <class T>
T& replace_walker(MissionRun& run) {
    for (const char* kind : {"buenoj17", "maloj17"})
        for (eng::Instance* w : run.all(kind)) w->destroy();
    return *run.game().create<T>(puertasensor::kStartX, puertasensor::kStartY);
}

template <class T>
T& walker_before_the_cannon(MissionRun& run) {
    T& w = replace_walker<T>(run);
    // Well out of the door, on the ground, halfway across.
    w.body().set_position(700, w.y);
    run.step(30);
    return w;
}

TEST(Mission17, EachSideWalksThroughItsElevenLooksInTurnAndTheCannonStartsThemAgain) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    eng::Game& g = run.game();
    auto looks = [&](auto* sample, const std::string& prefix, const std::string& own) {
        using T = std::remove_pointer_t<decltype(sample)>;
        std::vector<std::string> seen, wanted;
        for (int n = 1; n <= 12; ++n) {
            T* w = g.create<T>(2000, 100);
            seen.push_back(w->sprite->name);
            wanted.push_back(n == 11 ? own : prefix + std::to_string(n == 12 ? 1 : n));
            w->destroy();
        }
        EXPECT_EQ(seen, wanted);
    };
    // The walker the door has already sent out took the first look of its side.
    Mission17Globals& m = M17(g);
    m.personaje17 = m.personaje17m = 0;
    looks(static_cast<buenoj17*>(nullptr), "spr_bueno", "spr_buenoj17");
    EXPECT_EQ(m.personaje17m, 0) << "the bad side keeps a counter of its own";
    looks(static_cast<maloj17*>(nullptr), "spr_malo", "spr_maloj17");
    EXPECT_EQ(m.personaje17, 1);

    m.personaje17 = m.personaje17m = 7;
    g.restart_scene();
    run.step(2);
    EXPECT_LE(m.personaje17 + m.personaje17m, 1) << "the cannon started both parades again";
}

TEST(Mission17, APressFiresABallWithABlastOnlyWhilePlayRunsAndAsOftenAsPressed) {
    MissionRun run(kScene, 2);
    EXPECT_TRUE(run.all("balaj17").empty());
    for (int i = 0; i < 120 && run.globals().tuto == 0; ++i) run.step();
    run.step(30);
    run.press(640, 360);  // this press closes the briefing: it is no shot
    run.step();
    EXPECT_TRUE(run.all("balaj17").empty()) << "a press under the briefing fires nothing";
    run.release(640, 360);
    run.step(5);
    ASSERT_EQ(run.globals().algo, 0);
    run.game().sounds().take_started();

    auto* cannon = static_cast<tanquej17*>(run.first("tanquej17"));
    for (int shot = 0; shot < 3; ++shot) {
        run.tap(640, 360);
        run.step();
    }
    EXPECT_EQ(run.all("balaj17").size(), 3u) << "no limit on shots";
    EXPECT_EQ(run.times_started("snd_disparoj6"), 3);
    EXPECT_GE(run.all("explosion").size(), 1u);
    EXPECT_GT(cannon->anim_speed, 0) << "it recoils";
    run.step(60);
    EXPECT_EQ(cannon->anim_speed, 0);
    EXPECT_EQ(cannon->frame, 0) << "the recoil ends back at rest";
}

// Walkers move by being put in their next place, which the solver does not sweep: the ball's
// travel per step, added to the fastest walker's, must stay below a walker's width, or a ball
// could hop over one.
TEST(Mission17, ABallMovesLessInAStepThanAWalkerIsWide) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    maloj17& bad = replace_walker<maloj17>(run);
    bad.body().set_position(3000, bad.y);  // out of the ball's way
    run.step();
    auto* cannon = run.first("tanquej17");
    auto* ball = run.game().create<balaj17>(cannon->x, cannon->y);
    run.step();
    const double x = ball->x;
    run.step();
    EXPECT_NEAR(ball->x - x, balaj17::kCruise, 1);
    EXPECT_LT(ball->x - x + personaje_j17::kFastest, bad.bbox().width() / 2);
}

// Whatever the walker's pace and wherever it is, a ball fired as it is seen meets it before it
// reaches the door.
TEST(Mission17, ABallFiredAtAWalkerHitsItAnywhereOnTheField) {
    for (double at : {1250.0, 900.0, 500.0}) {
        MissionRun run(kScene, 4);
        run.dismiss_briefing();
        maloj17& bad = walker_before_the_cannon<maloj17>(run);
        bad.body().set_position(at, bad.y);
        bad.velocidad = personaje_j17::kFastest;
        run.game().sounds().take_started();
        run.tap(640, 360);
        const int hit = run.steps_until(120, [&] { return run.first("maloj17") != &bad; });
        EXPECT_GT(hit, 0) << "at " << at;
        EXPECT_EQ(run.globals().perder, 0) << "at " << at;
    }
}

TEST(Mission17, WhatABallAndTheDoorDoToEachSide) {
    struct Case {
        const char* what;
        bool good, shot;
        double score_after, lost;
        const char* sound;
    };
    for (const Case& c : {
             Case{"a good one gets in", true, false, 1, 0, "snd_recarga1j2"},
             Case{"a bad one gets in", false, false, 0, 1, "snd_error"},
             Case{"a bad one is shot", false, true, 0, 0, "snd_muertej8"},
             Case{"a good one is shot, even at 9", true, true, 9, 1, nullptr},
         }) {
        MissionRun run(kScene, 5);
        run.dismiss_briefing();
        eng::Instance& w = c.good ? static_cast<eng::Instance&>(walker_before_the_cannon<buenoj17>(run))
                                  : walker_before_the_cannon<maloj17>(run);
        const int id = w.id();
        if (c.good && c.shot) run.globals().puntajej[17] = 9;
        run.game().sounds().take_started();
        std::vector<std::string> sounds;
        if (c.shot) run.game().create<balaj17>(w.x - 100, w.y);
        const size_t blood = run.all("particulas").size();
        const int gone = run.steps_until(300, [&] {
            for (auto& s : run.game().sounds().take_started()) sounds.push_back(s);
            eng::Instance* now = run.first(c.good ? "buenoj17" : "maloj17");
            return !now || now->id() != id;
        });
        ASSERT_GT(gone, 0) << c.what;
        EXPECT_EQ(run.globals().puntajej[17], c.score_after) << c.what;
        EXPECT_EQ(run.globals().perder, c.lost) << c.what;
        if (c.shot) {
            EXPECT_TRUE(run.all("balaj17").empty()) << c.what << ": the ball goes with it";
            EXPECT_GE(run.all("particulas").size(), blood + 50) << c.what << ": it bleeds";
        }
        auto heard = [&](const std::string& s) {
            return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
        };
        if (c.sound) {
            EXPECT_TRUE(heard(c.sound)) << c.what;
        }
        if (c.good && c.shot) {
            EXPECT_TRUE(heard("snd_grito1j17") || heard("snd_grito2j17")) << c.what;
        }
        run.step(3);
        EXPECT_EQ(run.globals().ganar, 0) << c.what;
    }
}

TEST(Mission17, TheDoorSendsOneWalkerAtATimeAndNoneWhilePlayIsFrozen) {
    MissionRun run(kScene, 6);
    run.dismiss_briefing();
    auto walkers = [&] { return run.all("buenoj17").size() + run.all("maloj17").size(); };
    EXPECT_EQ(walkers(), 1u);
    for (eng::Instance* w : run.all("buenoj17")) w->destroy();
    for (eng::Instance* w : run.all("maloj17")) w->destroy();
    run.globals().receso = 2;
    run.step(3);
    EXPECT_EQ(walkers(), 0u) << "paused";
    run.globals().receso = 0;
    run.step(2);
    EXPECT_EQ(walkers(), 1u);
    run.step(200);
    EXPECT_EQ(walkers(), 1u);
}

TEST(Mission17, TheTenthGoodOneInWins) {
    MissionRun run(kScene, 7);
    run.dismiss_briefing();
    run.globals().puntajej[17] = 9;
    walker_before_the_cannon<buenoj17>(run);
    EXPECT_GT(run.steps_until(300, [&] { return run.globals().ganar == 1; }), 0);
    EXPECT_EQ(run.globals().puntajeparcial, 10);
    EXPECT_EQ(run.globals().perder, 0);
}

}  // namespace
