// The crushing columns: the bot walks under the six columns to the door; holding walks and letting
// go stops; the score is his progress, shown a step late; a column waits, crashes onto the floor's
// top, rests sixty steps, climbs back and waits as long again; its first wait runs during the
// briefing; a column that touches him loses, one beside him does not.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission26/columna.h"
#include "missions/mission26/hombre_lentes.h"
#include "tests/missions/mission26_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego26";
constexpr double kFloorTop = 600;

hombre_lentes* man_of(MissionRun& run) {
    return static_cast<hombre_lentes*>(run.first("hombre_lentes"));
}

// Left to right, as the player sees them.
std::vector<columna*> columns_of(MissionRun& run) {
    std::vector<columna*> columns;
    for (eng::Instance* c : run.all("columna")) columns.push_back(static_cast<columna*>(c));
    std::sort(columns.begin(), columns.end(), [](auto* a, auto* b) { return a->x < b->x; });
    return columns;
}

// Leaves one column in the scene, so that nothing else comes down while it is watched.
columna* only_column(MissionRun& run, int index) {
    std::vector<columna*> columns = columns_of(run);
    for (int k = 0; k < int(columns.size()); ++k)
        if (k != index) columns[k]->destroy();
    return columns[index];
}

// Puts the man so that the left edge of his box is at `left`.
void put_man_at(MissionRun& run, double left) {
    hombre_lentes* man = man_of(run);
    man->body().set_position(left + (man->x - man->bbox().l), man->y);
}

TEST(Mission26Columns, TheBotWalksUnderEveryColumnToTheDoor) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        mission26bot::ColumnsBot bot;
        std::vector<double> scores{run.globals().puntajej[26]};
        run.play_until_end(mission26bot::kMinuteOfPlay, [&](MissionRun& r) {
            if (scores.back() != r.globals().puntajej[26]) scores.push_back(r.globals().puntajej[26]);
            bot(r);
        });
        scores.push_back(run.globals().puntajej[26]);
        scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
        EXPECT_EQ(scores, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_GE(man_of(run)->bbox().l, hombre_lentes::kStartX + 9.5 * hombre_lentes::kPointEvery)
            << "in the doorway";
        std::cout << "[ columns ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

// A held touch walks him two units a step, his steps sounding every fifteen; a release stands him
// still at frame 0. A touch held while play is frozen neither walks him nor sounds.
TEST(Mission26Columns, HoldingWalksAndLettingGoStops) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    for (columna* c : columns_of(run)) c->destroy();
    hombre_lentes* man = man_of(run);
    const double x0 = man->x;

    run.press(640, 400);
    run.times_started("snd_heliceavionj11");
    run.step(60);
    EXPECT_NEAR(man->x, x0 + 60 * hombre_lentes::kWalk, 1e-3);
    EXPECT_EQ(man->sprite->name, "spr_hombrelentes_run");
    EXPECT_EQ(run.times_started("snd_heliceavionj11"), 4) << "a step sound every 15 steps";
    run.release(640, 400);
    run.step();
    const double stopped = man->x;
    EXPECT_EQ(man->sprite->name, "spr_hombre_lentes_quieto");
    EXPECT_LT(man->frame, 1) << "back to frame 0";
    run.step(30);
    EXPECT_EQ(man->x, stopped);
    EXPECT_EQ(run.times_started("snd_heliceavionj11"), 0);

    run.globals().receso = 2;
    run.step(2);
    ASSERT_NE(run.globals().algo, 0);
    run.press(640, 400);
    run.step(30);
    EXPECT_EQ(man->x, stopped) << "frozen";
    EXPECT_EQ(run.times_started("snd_heliceavionj11"), 0);
}

// The score is the nearest whole number to his box's distance from the start point over 110; ten
// wins, and the lamps show the score of the step before, so the win comes while they show nine.
TEST(Mission26Columns, TheScoreIsHisProgressShownAStepLate) {
    struct Case {
        double left;  // of his box
        double score;
        bool wins;
    };
    const double start = hombre_lentes::kStartX, every = hombre_lentes::kPointEvery;
    for (const Case& c : {Case{start - 20, 0, false}, Case{start + 0.49 * every, 0, false},
                          Case{start + 0.51 * every, 1, false}, Case{start + 9.49 * every, 9, false},
                          Case{start + 9.5 * every, 10, true}}) {
        SCOPED_TRACE("left " + std::to_string(c.left));
        MissionRun run(kScene, 2);
        run.dismiss_briefing();
        for (columna* col : columns_of(run)) col->destroy();
        put_man_at(run, start + 9.2 * every);
        run.step();
        ASSERT_EQ(run.globals().puntajej[26], 9);
        put_man_at(run, c.left);
        run.step();
        EXPECT_EQ(run.globals().puntajej[26], c.score);
        EXPECT_EQ(run.globals().puntajeparcial, 9) << "a step late";
        EXPECT_EQ(run.globals().ganar, c.wins ? 1 : 0);
        run.step();
        EXPECT_EQ(run.globals().puntajeparcial, c.score);
    }
}

// Set off, a column crashes down 32 units a step and lands on the floor's top, not a fall's length
// into it; it rests there sixty steps, climbs 8 a step until its y is 50 or less, waits its own
// time (the same every round) and comes down again.
TEST(Mission26Columns, AColumnCrashesOntoTheFloorRestsClimbsAndWaitsItsOwnTime) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    columna* col = only_column(run, 2);
    col->body().set_position(col->x, 150);  // a fall that no whole number of strides fits
    col->sentido = columna::kFalling;
    const double y0 = col->y;
    run.step();
    EXPECT_NEAR(col->y, y0 + columna::kFall, 1e-3);
    const int fall = run.steps_until(30, [&] { return col->subir >= 1; });
    ASSERT_GT(fall, 0);
    EXPECT_NEAR(col->bbox().b, kFloorTop, 1e-3) << "on the floor's top";

    int resting = 0;
    while (col->sentido != columna::kRising && resting < 200) {
        run.step();
        ++resting;
        EXPECT_NEAR(col->bbox().b, kFloorTop, 1e-3);
    }
    EXPECT_EQ(resting, 60);
    double before = col->y;
    const int climb = run.steps_until(100, [&] {
        EXPECT_NEAR(col->y, before - columna::kRise, 1e-3);
        before = col->y;
        return col->y <= columna::kTop;
    });
    ASSERT_GT(climb, 0);
    const double top = col->y;
    const int wait = run.steps_until(200, [&] { return col->y != top; });
    EXPECT_EQ(wait, int(std::ceil(col->mitiempo)));
    EXPECT_NEAR(col->y, top + columna::kFall, 1e-3) << "down again";
}

// The columns' first wait runs from the scene's start, briefing included: one whose wait ends
// under the briefing stands still there and comes down in the first step of play.
TEST(Mission26Columns, AWaitEndedUnderTheBriefingFallsInTheFirstStepOfPlay) {
    MissionRun run(kScene, 4);
    for (int i = 0; i < 120 && run.globals().tuto == 0; ++i) run.step();
    ASSERT_EQ(run.globals().tuto, 1);
    run.step(int(std::ceil(columna::kWaitMax)) + 10);
    for (columna* c : columns_of(run)) {
        EXPECT_EQ(c->sentido, columna::kFalling) << "every first wait is over";
        EXPECT_EQ(c->y, c->ystart) << "but none moves while the briefing is up";
    }
    run.tap(640, 360);
    int fell_at = -1;
    for (int n = 1; n <= 10 && fell_at < 0; ++n) {
        const bool play_ran = run.globals().algo == 0;
        run.step();
        if (columns_of(run)[0]->y != columns_of(run)[0]->ystart) {
            fell_at = n;
            EXPECT_TRUE(play_ran || run.globals().algo == 0);
            EXPECT_NEAR(columns_of(run)[0]->y, columns_of(run)[0]->ystart + columna::kFall, 1e-3)
                << "one stride";
        }
    }
    EXPECT_GT(fell_at, 0);
    for (columna* c : columns_of(run)) EXPECT_NEAR(c->y, c->ystart + columna::kFall, 1e-3);
}

// A column that comes down on him crushes him: a cry, half faded, still, lost. One resting beside
// him does nothing, and a column that reaches a man already in the doorway changes nothing.
TEST(Mission26Columns, OnlyAColumnOnHimCrushesHim) {
    struct Case {
        const char* name;
        double gap;  // from his body's edge to the column's box; negative: under it
        bool already_won;
        bool crushed;
    };
    for (const Case& c : {Case{"under it", -30, false, true}, Case{"a hair under its edge", -1, false, true},
                          Case{"beside it", 4, false, false}, Case{"won already", -30, true, false}}) {
        SCOPED_TRACE(c.name);
        MissionRun run(kScene, 5);
        run.dismiss_briefing();
        columna* col = only_column(run, 1);
        hombre_lentes* man = man_of(run);
        // His body is narrower than his box, centred on him.
        const double half_body = 16;
        man->body().set_position(col->bbox().l - c.gap - half_body, man->y);
        if (c.already_won) run.globals().ganar = 1;
        col->sentido = columna::kFalling;
        run.times_started("snd_dolor");
        run.step(20);
        EXPECT_EQ(run.globals().perder, c.crushed ? 1 : 0);
        EXPECT_EQ(run.times_started("snd_dolor"), c.crushed ? 1 : 0);
        EXPECT_EQ(man->alpha, c.crushed ? 0.5 : 1);
        if (c.crushed) {
            EXPECT_EQ(man->anim_speed, 0);
        }
    }
}

// The scene as the rules need it: six columns between the man and the door, each hung above 50 so
// that its first wait is not restarted, each well clear of every wall so that only the floor stops
// it, and none under the buttons; the man above the lamps.
TEST(Mission26Columns, TheSceneHangsSixColumnsBetweenTheManAndTheDoor) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    const hombre_lentes* man = man_of(run);
    const std::vector<columna*> columns = columns_of(run);
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(man->distance_to_point(hombre_lentes::kStartX, man->y), 0) << "he starts on the mark";
    EXPECT_GT(columns.front()->bbox().l, man->bbox().r);
    EXPECT_LT(columns.back()->bbox().r, hombre_lentes::kStartX + 9.5 * hombre_lentes::kPointEvery);
    for (const columna* c : columns) {
        EXPECT_GT(c->ystart, columna::kTop);
        for (const solido* s : run.game().all<solido>())
            if (s->bbox().t < kFloorTop) {
                EXPECT_GT(c->distance_to(*s), 0) << "a wall, reaching up past it";
            }
        for (eng::Instance* b : {run.first("boton_restart"), run.first("boton_menu")})
            EXPECT_FALSE(b->bbox().overlaps(c->bbox()));
    }
    EXPECT_LT(man->bbox().b, run.first("pantalla")->bbox().t);
}

}  // namespace
