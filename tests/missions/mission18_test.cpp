// Doctor: the bot walks the doctor under the bombs past the sick man; holding walks him and letting
// go stops him; his score is his way from the start until he reaches the man, then 10; nine columns
// drop bombs at their own rhythms while play runs; a bomb that reaches him loses, one that reaches
// the ground bursts; the man is cured at the first touch and the win comes a second after the last
// step the doctor was at his bed, also when that second ends under the pause dialog, and never
// after a loss.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission18/bomba18.h"
#include "missions/mission18/doctor18.h"
#include "missions/mission18/enfermo18.h"
#include "tests/missions/mission18_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego18";

doctor18* doctor_of(MissionRun& run) {
    return static_cast<doctor18*>(run.first("doctor18"));
}
enfermo18* man_of(MissionRun& run) {
    return static_cast<enfermo18*>(run.first("enfermo18"));
}

// No more bombs: the columns are stopped and those in the air taken away.
void clear_the_sky(MissionRun& run) {
    for (int k = 1; k <= enfermo18::kColumns; ++k) man_of(run)->set_timer(k, 0);
    for (eng::Instance* b : run.all("bomba18")) b->destroy();
    run.step();
}

// Puts the doctor, standing on his ground, with his box's right side at `right`.
void stand_at(MissionRun& run, double right) {
    doctor18* d = doctor_of(run);
    d->body().set_position(right - (d->bbox().r - d->x), d->y);
}

TEST(Mission18Doctor, TheBotWalksHimUnderTheBombsPastTheSickMan) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        mission18bot::DoctorBot bot;
        run.play_until_end(mission18bot::kMinuteOfPlay, bot);
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        EXPECT_EQ(man_of(run)->shown_frame(), enfermo18::kCured);
        EXPECT_GT(doctor_of(run)->bbox().l, man_of(run)->bbox().r) << "he has walked past the bed";
        std::cout << "[ doctor ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

// A held touch walks him 6 units a step, legs moving; a release stops him dead; a touch held
// while play is frozen moves nothing; past the bed he walks on, but never out of the scene.
TEST(Mission18Doctor, HoldingWalksHimAndLettingGoStopsHim) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    clear_the_sky(run);
    doctor18* d = doctor_of(run);
    const double x0 = d->x;
    run.press(640, 400);
    run.step(10);
    EXPECT_NEAR(d->x, x0 + 10 * doctor18::kWalkStep, 1e-3);
    EXPECT_EQ(d->anim_speed, doctor18::kWalkAnim);
    run.release(640, 400);
    run.step();
    const double stopped = d->x;
    run.step(10);
    EXPECT_EQ(d->x, stopped);
    EXPECT_EQ(d->anim_speed, 0);

    run.globals().receso = 2;
    run.step(2);
    run.press(640, 400);
    run.step(10);
    EXPECT_EQ(d->x, stopped) << "frozen";
    run.release(640, 400);
    run.globals().receso = 0;
    run.step(2);

    stand_at(run, eng::kScreenW - 20);
    run.press(640, 400);
    run.step(10);
    EXPECT_NEAR(d->bbox().r, eng::kScreenW, 1e-3);
}

// Until he reaches the man his score is his way from x 100 in hundreds, to the nearest whole
// number, and it falls again if he is put back; from the first touch of the bed on it is 10
// wherever he stands. The lamps show it.
TEST(Mission18Doctor, HisScoreIsHisWayUntilHeReachesTheManThenTen) {
    MissionRun run(kScene, 2);
    run.dismiss_briefing();
    clear_the_sky(run);
    doctor18* d = doctor_of(run);
    const double half = d->bbox().r - d->x;
    struct Case {
        double left;  // his box's left side
        double score;
    };
    for (const Case& c :
         {Case{80, 0}, Case{149, 0}, Case{151, 1}, Case{460, 4}, Case{720, 6}, Case{300, 2}}) {
        SCOPED_TRACE("left " + std::to_string(c.left));
        d->body().set_position(c.left + half, d->y);
        run.step();
        EXPECT_EQ(run.globals().puntajej[18], c.score);
        EXPECT_EQ(run.globals().puntajeparcial, c.score);
    }
    stand_at(run, man_of(run)->bbox().l + 10);
    run.step(2);
    EXPECT_EQ(d->llegue, 1);
    d->body().set_position(200, d->y);
    run.step();
    EXPECT_EQ(run.globals().puntajej[18], 10) << "once he has reached the man";
}

// Each column drops a bomb at its own x, 50 above the screen, first after its own wait and then at
// its rhythm; a drop that falls due while play is frozen is skipped, and the rhythm goes on.
TEST(Mission18Doctor, NineColumnsDropBombsAtTheirOwnRhythmsWhilePlayRuns) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    clear_the_sky(run);
    man_of(run)->destroy();
    run.step();
    const int64_t t0 = run.game().steps();
    const enfermo18* man = run.game().create<enfermo18>(1185, 536);
    const struct {
        double x, first, then;
    } kColumns[] = {{300, 108, 144}, {380, 144, 72}, {470, 72, 48},  {550, 48, 54},  {700, 54, 48},
                    {770, 90, 180},  {880, 180, 36}, {1000, 36, 78}, {1050, 78, 120}};
    std::set<int> seen;
    for (eng::Instance* b : run.all("bomba18")) seen.insert(b->id());  // the one he drops at once
    ASSERT_EQ(seen.size(), 1u);
    std::map<double, std::vector<int64_t>> drops, expected;
    for (int64_t n = 1; n <= 420; ++n) {
        if (n == 150) run.globals().receso = 2;
        if (n == 250) run.globals().receso = 0;
        const bool runs = run.globals().algo == 0;  // as the timers of this step see it
        for (const auto& c : kColumns)
            if (n >= c.first && (n - int64_t(c.first)) % int64_t(c.then) == 0 && runs)
                expected[c.x].push_back(n);
        run.step();
        for (eng::Instance* b : run.all("bomba18")) {
            if (!seen.insert(b->id()).second) continue;
            EXPECT_NEAR(b->ystart, enfermo18::kDropY, 1e-9);
            drops[b->x].push_back(run.game().steps() - t0);
        }
    }
    EXPECT_EQ(drops, expected);
    EXPECT_EQ(man->tiempo[10], 120);
}

// A bomb that reaches the ground bursts there and goes; one that reaches the doctor hurts him
// (a cry, half faded) and loses. Falling, a bomb spits two fuse sparks a step while play runs.
TEST(Mission18Doctor, ABombBurstsOnTheGroundAndLosesOnTheDoctor) {
    for (const bool on_him : {false, true}) {
        SCOPED_TRACE(on_him ? "on the doctor" : "on the ground");
        MissionRun run(kScene, 4);
        run.dismiss_briefing();
        clear_the_sky(run);
        doctor18* d = doctor_of(run);
        const double x = on_him ? d->x : 640;
        bomba18* bomb = run.game().create<bomba18>(x, 300);
        const int id = bomb->id();
        const size_t sparks = run.all("particulas_sinf_menor").size();
        run.step();
        EXPECT_EQ(run.all("particulas_sinf_menor").size(), sparks + 2);
        for (eng::Instance* s : run.all("particulas_sinf_menor"))
            EXPECT_EQ(s->sprite->name.substr(0, 10), "spr_chispa");
        run.times_started("snd_dolor");
        const auto gone = [&] {
            for (eng::Instance* b : run.all("bomba18"))
                if (b->id() == id) return false;
            return true;
        };
        ASSERT_GT(run.steps_until(120, [&] { return gone() || run.globals().perder == 1; }), 0);
        EXPECT_EQ(gone(), !on_him) << "only the ground bursts it";
        EXPECT_EQ(run.globals().perder, on_him ? 1 : 0);
        EXPECT_EQ(run.times_started("snd_dolor"), on_him ? 1 : 0);
        EXPECT_EQ(d->alpha, on_him ? 0.5 : 1);
        if (!on_him) {
            EXPECT_EQ(run.all("explosion").size(), 1u);
            EXPECT_NEAR(run.first("explosion")->x, 640, 1);
        }
    }
}

// The man is cured at the first touch with a coin, and glows while play runs. The win comes 60
// steps after the last step the doctor was at his bed: standing at it, he never wins; walking on
// past it, he wins then; a wait that ends under the pause dialog wins once play is back, and a
// bomb in the wait loses without a win even when the wait ends in the next step.
TEST(Mission18Doctor, TheWinComesASecondAfterTheDoctorHasLeftTheBed) {
    enum class Way { stands_at_the_bed, walks_past, paused_in_the_wait, bomb_in_the_wait };
    for (const Way way :
         {Way::stands_at_the_bed, Way::walks_past, Way::paused_in_the_wait, Way::bomb_in_the_wait}) {
        SCOPED_TRACE(int(way));
        MissionRun run(kScene, 5);
        run.dismiss_briefing();
        clear_the_sky(run);
        doctor18* d = doctor_of(run);
        enfermo18* man = man_of(run);
        stand_at(run, man->bbox().l - 3);
        run.times_started("snd_coin");
        run.press(640, 400);
        if (way == Way::stands_at_the_bed) {
            run.step(4);
            run.release(640, 400);
            run.step(200);
            EXPECT_EQ(man->shown_frame(), enfermo18::kCured);
            EXPECT_EQ(run.times_started("snd_coin"), 1);
            EXPECT_EQ(run.globals().ganar, 0);
            EXPECT_FALSE(run.all("particula_sube").empty()) << "he glows";
            continue;
        }
        int64_t last_touch = 0;
        while (d->bbox().l < man->bbox().r + 2 * doctor18::kWalkStep) {
            run.step();
            if (man->timer_left(enfermo18::kWinTimer) == enfermo18::kStepsToWin)
                last_touch = run.game().steps();
        }
        run.release(640, 400);
        EXPECT_EQ(run.times_started("snd_coin"), 1);
        ASSERT_GT(last_touch, 0);
        if (way == Way::walks_past) {
            run.steps_until(100, [&] { return run.globals().ganar == 1; });
            EXPECT_EQ(run.game().steps() - last_touch, enfermo18::kStepsToWin);
        } else if (way == Way::paused_in_the_wait) {
            run.globals().receso = 2;
            run.step(150);
            EXPECT_EQ(run.globals().ganar, 0);
            run.globals().receso = 0;
            EXPECT_GT(run.steps_until(61, [&] { return run.globals().ganar == 1; }), 0);
        } else {
            while (man->timer_left(enfermo18::kWinTimer) > 2) run.step();
            run.game().create<bomba18>(d->x, d->bbox().t - 10);
            run.step();
            EXPECT_EQ(run.globals().perder, 1);
            run.step();
            EXPECT_EQ(man->timer_left(enfermo18::kWinTimer), -1) << "the wait has ended";
            run.step(5);
            EXPECT_EQ(run.globals().ganar, 0);
        }
    }
}

// The scene as the player meets it: the doctor starts left of every bomb, the sick man's bed lies
// beyond the last column with room past it for the doctor, and neither is under the lamps or the
// buttons.
TEST(Mission18Doctor, TheSceneLeavesRoomBeforeTheColumnsAndPastTheBed) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    const doctor18* d = doctor_of(run);
    const enfermo18* man = man_of(run);
    const double half_bomb = 14;
    EXPECT_LT(d->bbox().r, 200 - half_bomb) << "the first bomb falls from x 200 on";
    EXPECT_GT(man->bbox().l, enfermo18::kColumnX.back() + half_bomb);
    EXPECT_GT(eng::kScreenW - man->bbox().r, d->bbox().r - d->bbox().l) << "room past the bed";
    EXPECT_LT(d->bbox().b, run.first("pantalla")->bbox().t);
    EXPECT_LT(man->bbox().b, run.first("pantalla")->bbox().t);
    for (eng::Instance* b : {run.first("boton_restart"), run.first("boton_menu")}) {
        EXPECT_FALSE(b->bbox().overlaps(d->bbox()));
        EXPECT_FALSE(b->bbox().overlaps(man->bbox()));
    }
}

}  // namespace
