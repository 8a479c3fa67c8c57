// Spider: the bot drifts across dodging every spear; the score is the spider's progress from the
// web as a fraction; a held finger pulls it up only while play runs and below the top, and a
// release stops it dead; left alone it hangs at the end of its thread inside the spears' band and
// is found; the web throws a spear every half second to second around its height, which flies
// right and goes once out on the right; a spear that reaches the spider loses, once.
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission23/arana.h"
#include "missions/mission23/lanza_j23.h"
#include "missions/mission23/telarana.h"
#include "tests/missions/mission23_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego23";

arana& spider_of(MissionRun& run) {
    return *static_cast<arana*>(run.first("arana"));
}
telarana& web_of(MissionRun& run) {
    return *static_cast<telarana*>(run.first("telarana"));
}

// No spear now and none to come, so the spider can be watched alone.
void without_spears(MissionRun& run) {
    for (eng::Instance* s : run.all("lanza_j23")) s->destroy();
    web_of(run).set_timer(0, 1e6);
}

// Puts the spider's back at (x, y), still.
void put(arana& spider, double x, double y) {
    spider.body().set_position(x, y);
    spider.body().set_velocity(0, 0);
}

void freeze(MissionRun& run) {
    run.globals().receso = 2;
    run.step(2);
    ASSERT_NE(run.globals().algo, 0);
}
void unfreeze(MissionRun& run) {
    run.globals().receso = 0;
    run.step();
    ASSERT_EQ(run.globals().algo, 0);
}

TEST(Mission23Spider, TheBotDriftsAcrossDodgingEverySpear) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        mission23bot::SpiderBot bot;
        double score = run.globals().puntajej[23];
        bool rising = true;
        run.play_until_end(mission23bot::kMinuteOfPlay, [&](MissionRun& r) {
            rising = rising && r.globals().puntajej[23] >= score;
            score = r.globals().puntajej[23];
            bot(r);
        });
        EXPECT_TRUE(rising) << "the score only grows as the spider drifts on";
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_EQ(run.globals().puntajeparcial, run.globals().puntajej[23]);
        EXPECT_GE(run.globals().puntajej[23], 10);
        std::cout << "[ spider ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

// The score is the distance from the spider's box to the start line, rounded to a whole unit, over
// 85: a fraction, so a lamp lights only once the value reaches its number, and 850 units win.
TEST(Mission23Spider, TheScoreIsTheRoundedDistanceFromTheStartLineOver85) {
    struct Case {
        double left;  // of the spider's box
        double score;
        bool wins;
    };
    for (const Case& c :
         {Case{arana::kStartX - 30, 0, false}, Case{arana::kStartX, 0, false},
          Case{arana::kStartX + 84.4, 84.0 / 85, false}, Case{arana::kStartX + 84.6, 1, false},
          Case{arana::kStartX + 849.4, 849.0 / 85, false}, Case{arana::kStartX + 849.6, 10, true}}) {
        SCOPED_TRACE("box from " + std::to_string(c.left));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        without_spears(run);
        arana& spider = spider_of(run);
        // Placed so that its drift of this step brings its box to `left`.
        put(spider, c.left - (spider.bbox().l - spider.x) - arana::kDrift, 150);
        run.step();
        EXPECT_NEAR(spider.bbox().l, c.left, 1e-3);
        EXPECT_DOUBLE_EQ(run.globals().puntajej[23], c.score);
        EXPECT_DOUBLE_EQ(run.globals().puntajeparcial, c.score);
        EXPECT_EQ(run.globals().ganar, c.wins ? 1 : 0);
    }
}

// A held finger pulls the spider up, but only while play runs and only while its back is more than
// 50 units below the top edge; a pull held through a freeze is not saved up for the resume.
TEST(Mission23Spider, HoldingPullsItUpOnlyBelowTheTopWhilePlayRuns) {
    struct Case {
        double y;
        bool pulled;
    };
    for (const Case& c : {Case{200, true}, Case{51, true}, Case{50, false}, Case{30, false}}) {
        SCOPED_TRACE("back at " + std::to_string(c.y));
        MissionRun run(kScene, 2);
        run.dismiss_briefing();
        without_spears(run);
        arana& spider = spider_of(run);
        put(spider, spider.x, c.y);
        run.press(640, 400);
        run.step();
        EXPECT_EQ(spider.body().vy() < 0, c.pulled) << "vy " << spider.body().vy();
    }
    // The step that ends a freeze still sees it (the master controller catches up later in that
    // step), so it only falls; the next is pulled once.
    double fall_then_pull = 0;
    for (const bool frozen : {false, true}) {
        MissionRun run(kScene, 2);
        run.dismiss_briefing();
        without_spears(run);
        arana& spider = spider_of(run);
        put(spider, spider.x, 200);
        if (frozen) {
            freeze(run);
            run.press(640, 400);
            run.step(30);
            EXPECT_DOUBLE_EQ(spider.y, 200) << "nothing moves while frozen";
            unfreeze(run);
        } else {
            run.step();
            run.press(640, 400);
        }
        run.step();
        if (!frozen)
            fall_then_pull = spider.body().vy();
        else
            EXPECT_NEAR(spider.body().vy(), fall_then_pull, 1e-6) << "one pull, not thirty-one";
    }
    EXPECT_LT(fall_then_pull, 0);
}

// A release stops its climb dead, also while play is frozen; then it sinks again from rest.
TEST(Mission23Spider, AReleaseStopsItsClimbDead) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "released while frozen" : "released in play");
        MissionRun run(kScene, 3);
        run.dismiss_briefing();
        without_spears(run);
        arana& spider = spider_of(run);
        put(spider, spider.x, 240);
        run.press(640, 400);
        run.step(20);
        ASSERT_LT(spider.body().vy(), -2) << "climbing";
        if (frozen) freeze(run);
        run.release(640, 400);
        run.step();
        if (frozen) {
            EXPECT_EQ(spider.body().vy(), 0);
            unfreeze(run);
        } else {
            EXPECT_GE(spider.body().vy(), 0);
            EXPECT_LT(spider.body().vy(), 0.5) << "one step's fall from rest";
        }
        const double stopped = spider.y;
        run.step(10);
        EXPECT_GT(spider.y, stopped) << "it sinks again";
    }
}

// It drifts half a unit a step while play runs, its legs going; frozen, it hangs still.
TEST(Mission23Spider, ItDriftsRightOnlyWhilePlayRuns) {
    MissionRun run(kScene, 4);
    run.dismiss_briefing();
    without_spears(run);
    arana& spider = spider_of(run);
    const double x0 = spider.x;
    run.step(10);
    EXPECT_NEAR(spider.x, x0 + 10 * arana::kDrift, 1e-3);
    EXPECT_EQ(spider.anim_speed, 0.1);
    freeze(run);
    const double x1 = spider.x, frame = spider.frame;
    run.step(20);
    EXPECT_EQ(spider.x, x1);
    EXPECT_EQ(spider.anim_speed, 0);
    EXPECT_EQ(spider.frame, frame);
}

// Left alone, the spider sinks to the end of its thread and hangs there, not below it, inside the
// band the spears fly through; so doing nothing loses, on every seed.
TEST(Mission23Spider, LeftAloneItHangsInTheSpearsBandAndIsFound) {
    {
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        without_spears(run);
        arana& spider = spider_of(run);
        run.step(300);
        EXPECT_NEAR(spider.y, arana::kLowest, 0.5);
        const telarana& web = web_of(run);
        EXPECT_GT(spider.bbox().b, web.y - telarana::kSpread);
        EXPECT_LT(spider.bbox().t, web.y + telarana::kSpread - 10) << "a spear fits over its back";
    }
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        run.play_until_end(60 * 60, [](MissionRun&) {});
        EXPECT_EQ(run.globals().perder, 1);
        EXPECT_EQ(run.globals().ganar, 0);
    }
}

// The web throws a spear every 30 to 60 steps while play runs, from x -50 at a height within 125
// units of its own; the spear flies 8 units a step, stays although it starts out of the scene, and
// goes once it has flown out on the right. Frozen, none is thrown and none flies.
TEST(Mission23Spider, TheWebThrowsSpearsAroundItsHeightThatFlyAcrossAndGo) {
    MissionRun run(kScene, 5);
    run.dismiss_briefing();
    spider_of(run).destroy();  // nothing for them to hit: only the spears are watched
    const telarana& web = web_of(run);
    struct Seen {
        int64_t made, last;
        double x, y;  // where first seen
        double now;   // where seen in the step before
        double left;  // of its box then
    };
    std::map<int, Seen> spears;
    std::vector<int64_t> made;
    for (int i = 0; i < 900; ++i) {
        run.step();
        for (eng::Instance* s : run.all("lanza_j23")) {
            auto [at, fresh] = spears.try_emplace(
                s->id(), Seen{run.game().steps(), 0, s->x, s->y, s->x - lanza_j23::kFlight, 0});
            if (fresh) made.push_back(run.game().steps());
            Seen& seen = at->second;
            EXPECT_NEAR(s->x - seen.now, lanza_j23::kFlight, 1e-3);
            seen.now = s->x;
            seen.left = s->bbox().l;
            EXPECT_NEAR(s->y, seen.y, 1e-3) << "a spear flies straight";
            EXPECT_NEAR(s->angle, -lanza_j23::kTurn, 1e-4) << "pointing right";
            seen.last = run.game().steps();
        }
    }
    ASSERT_GE(made.size(), 15u);
    for (size_t i = 1; i < made.size(); ++i) {
        EXPECT_GE(made[i] - made[i - 1], 30);
        EXPECT_LE(made[i] - made[i - 1], 60);
    }
    for (const auto& [id, seen] : spears) {
        EXPECT_NEAR(seen.x, telarana::kSpearX + lanza_j23::kFlight, 1e-3)
            << "thrown from -50, and flown once";
        EXPECT_GE(seen.y, web.y - telarana::kSpread);
        EXPECT_LT(seen.y, web.y + telarana::kSpread);
        if (seen.last < run.game().steps()) {  // gone: only once wholly out on the right
            EXPECT_LE(seen.left, 1280);
            EXPECT_GT(seen.left + lanza_j23::kFlight, 1280);
        }
    }

    freeze(run);
    const size_t flying = run.all("lanza_j23").size();
    std::map<int, double> where;
    for (eng::Instance* s : run.all("lanza_j23")) where[s->id()] = s->x;
    run.step(200);
    EXPECT_EQ(run.all("lanza_j23").size(), flying) << "none thrown while frozen";
    for (eng::Instance* s : run.all("lanza_j23")) EXPECT_EQ(s->x, where[s->id()]);
}

// A spear that reaches the spider loses at once, with one cry however many spears reach it; a
// spider already home is not struck.
TEST(Mission23Spider, ASpearThatReachesTheSpiderLosesOnce) {
    struct Case {
        const char* what;
        int spears;
        bool won_first;
    };
    for (const Case& c :
         {Case{"one spear", 1, false}, Case{"two spears at once", 2, false}, Case{"home already", 1, true}}) {
        SCOPED_TRACE(c.what);
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        without_spears(run);
        arana& spider = spider_of(run);
        put(spider, spider.x, 150);
        const eng::Rect me = spider.bbox();
        for (int i = 0; i < c.spears; ++i)
            run.game().create<lanza_j23>(me.l - 50 - 8 * i, (me.t + me.b) / 2 + 6 * i);
        if (c.won_first)
            run.globals().puntajej[23] = 10, spider.body().set_position(arana::kStartX + 900, 150);
        run.times_started("snd_muertej8");
        run.step(4);
        EXPECT_EQ(run.globals().perder, c.won_first ? 0 : 1);
        EXPECT_EQ(run.globals().ganar, c.won_first ? 1 : 0);
        EXPECT_EQ(run.times_started("snd_muertej8"), c.won_first ? 0 : 1);
        EXPECT_EQ(spider.alpha, c.won_first ? 1 : 0.5);
    }
}

// The scene as its player meets it: the spider starts at the web with its box over the start
// line, so the score starts at 0; every spear comes in from beyond the left edge, in sight all
// the way; the band of spears reaches both where the spider hangs lowest and where a held finger
// keeps it, so no height is safe for good; all of it above the lamps.
TEST(Mission23Spider, TheSceneStartsTheSpiderAtTheWebInsideTheBand) {
    MissionRun run(kScene, 1);
    arana& spider = spider_of(run);
    const telarana& web = web_of(run);
    EXPECT_LE(spider.bbox().l, arana::kStartX);
    EXPECT_GE(spider.bbox().r, arana::kStartX);
    run.step();
    EXPECT_EQ(run.globals().puntajej[23], 0);
    EXPECT_LT(web.bbox().r, spider.bbox().r + 100) << "it leaves the web";
    run.dismiss_briefing();
    without_spears(run);
    EXPECT_LT(run.game().create<lanza_j23>(telarana::kSpearX, web.y)->bbox().r, 0);
    without_spears(run);
    run.press(640, 400);
    double highest = spider.y;
    for (int i = 0; i < 200; ++i) {
        run.step();
        highest = std::min(highest, spider.y);
    }
    EXPECT_LT(highest, arana::kCeiling);
    EXPECT_GT(highest, 0) << "it never leaves the screen";
    EXPECT_GT(spider.bbox().b, web.y - telarana::kSpread + 10) << "a spear fits under it held up";
    const eng::Instance* lamps = run.first("pantalla");
    EXPECT_LT(arana::kLowest + (spider.bbox().b - spider.y), lamps->bbox().t);
    EXPECT_LT(web.y + telarana::kSpread, lamps->bbox().t);
}

}  // namespace
