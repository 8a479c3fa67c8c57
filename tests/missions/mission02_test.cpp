// Timber: a bot that watches the logs roll in wins every seed, a player who never taps or only
// mashes the screen loses, and the lumberjack's jump, the logs' score and the freeze hold.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission02/lenador.h"
#include "missions/mission02/troncoj2.h"
#include "tests/missions/mission02_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

using mission02bot::JumpBot;
using mission02bot::kMinuteOfPlay;

int count_of(const std::vector<std::string>& sounds, const std::string& name) {
    return int(std::count(sounds.begin(), sounds.end(), name));
}

// Steps the run and adds to `heard` every sound started meanwhile (and only those).
void step_hearing(MissionRun& run, int n, std::vector<std::string>& heard) {
    run.game().sounds().take_started();
    for (int i = 0; i < n; ++i) {
        run.step();
        for (std::string& s : run.game().sounds().take_started()) heard.push_back(std::move(s));
    }
}
std::vector<std::string> step_hearing(MissionRun& run, int n) {
    std::vector<std::string> heard;
    step_hearing(run, n, heard);
    return heard;
}

// No log comes: the lumberjack, his ground and the sensors stay, the sign is taken down.
void stop_the_logs(MissionRun& run) {
    for (eng::Instance* sign : run.all("trianguloj2")) sign->destroy();
    for (eng::Instance* log : run.all("troncoj2")) log->destroy();
}

TEST(Mission2Timber, TheBotJumpsTenLogsOnEverySeed) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run("room_juego2", seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        run.play_until_end(kMinuteOfPlay, JumpBot{});
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_EQ(run.globals().puntajej[2], 10);
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        std::cout << "[ timber ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

TEST(Mission2Timber, ALumberjackWhoNeverJumpsIsHitByTheFirstLog) {
    MissionRun run("room_juego2", 3);
    run.dismiss_briefing();
    std::vector<std::string> heard;
    while (!run.ended() && run.game().steps() < kMinuteOfPlay) step_hearing(run, 1, heard);
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_EQ(run.globals().puntajej[2], 0);
    EXPECT_EQ(count_of(heard, "snd_tocolenador"), 1);
    EXPECT_TRUE(run.all("troncoj2").empty()) << "the log that hit him is gone";
    EXPECT_EQ(run.all("particulas").size(), 30u) << "it breaks into chips";
    for (eng::Instance* chip : run.all("particulas"))
        EXPECT_TRUE(chip->sprite->name == "spr_astilla1" || chip->sprite->name == "spr_astilla2")
            << chip->sprite->name;
    eng::Instance* man = run.first("lenador");
    EXPECT_EQ(man->sprite->name, "spr_jugador1j3dano");
    run.step(4);
    EXPECT_EQ(man->sprite->name, "spr_jugador1j3") << "the hurt look lasts four steps";
}

TEST(Mission2Timber, MashingTheScreenWithoutLookingLoses) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run("room_juego2", seed);
        run.dismiss_briefing();
        run.play_until_end(kMinuteOfPlay, mission02bot::mash);
        EXPECT_EQ(run.globals().perder, 1);
        EXPECT_LT(run.globals().puntajej[2], 10);
    }
}

// A tap lifts his feet about twice a log's height and brings him down inside three quarters of a
// second, straight up and down: the slider holds him on his spot and upright.
TEST(Mission2Timber, AJumpClearsALogAndLandsOnTheSameSpot) {
    MissionRun run("room_juego2", 1);
    run.dismiss_briefing();
    stop_the_logs(run);
    run.step(10);
    auto* man = static_cast<lenador*>(run.first("lenador"));
    const double x0 = man->x, y0 = man->y;
    ASSERT_EQ(man->tocando, 1);
    run.tap(640, 360);
    std::vector<std::string> heard;
    double top = y0;
    int airborne = 0;
    for (; airborne < 120; ++airborne) {
        step_hearing(run, 1, heard);
        top = std::min(top, man->y);
        EXPECT_NEAR(man->x, x0, 0.1);
        EXPECT_NEAR(man->angle, 0, 0.1);
        if (airborne > 0 && man->tocando == 1) break;
    }
    EXPECT_EQ(count_of(heard, "snd_saltar"), 1);
    const double log_height = run.game().sprites().get("spr_troncoj2").box.height();
    EXPECT_GT(y0 - top, 1.8 * log_height);
    EXPECT_LT(y0 - top, 220) << "he would hang in the air past the next log";
    EXPECT_GT(airborne, 30);
    EXPECT_LT(airborne, 48);
    run.step(5);
    EXPECT_NEAR(man->y, y0, 1) << "he lands where he stood";
    EXPECT_EQ(man->frame, 0) << "standing, he shows his first frame";
}

// Only a lumberjack standing on the ground jumps, and only while play runs.
TEST(Mission2Timber, APressInTheAirOrWhileFrozenDoesNothing) {
    MissionRun run("room_juego2", 2);
    run.dismiss_briefing();
    stop_the_logs(run);
    run.step(10);
    auto* man = static_cast<lenador*>(run.first("lenador"));
    run.tap(640, 360);
    run.step(8);
    ASSERT_EQ(man->tocando, 0);
    ASSERT_GT(man->anim_speed, 0) << "his legs kick in the air";
    const double rising = man->body().vy();
    run.tap(640, 360);
    const std::vector<std::string> heard = step_hearing(run, 1);
    EXPECT_EQ(count_of(heard, "snd_saltar"), 0);
    EXPECT_GT(man->body().vy(), rising) << "gravity slows him; no second push";
    run.step(60);
    ASSERT_EQ(man->tocando, 1);

    run.globals().receso = 2;
    run.step(2);
    ASSERT_NE(run.globals().algo, 0);
    const double y = man->y;
    run.tap(640, 360);
    EXPECT_EQ(count_of(step_hearing(run, 5), "snd_saltar"), 0);
    EXPECT_EQ(man->y, y);
}

// A log is heard landing once, scores once however often it brushes the score sensor, and goes at
// the end sensor.
TEST(Mission2Timber, ALogLandsScoresAndLeavesEachOnce) {
    MissionRun run("room_juego2", 4);
    run.dismiss_briefing();
    stop_the_logs(run);
    eng::Instance* gate = run.first("sensor_puntaje_j2");
    auto* log = run.game().create<troncoj2>(gate->x + 100, 500);
    std::vector<std::string> heard = step_hearing(run, 20);
    EXPECT_EQ(count_of(heard, "snd_click"), 1);
    EXPECT_EQ(run.globals().puntajej[2], 0);
    for (int pass = 0; pass < 3; ++pass) {
        log->body().set_position(gate->x, 560);
        log->body().set_velocity(0, 0);
        step_hearing(run, 3, heard);
        log->body().set_position(gate->x + 100, 560);
        step_hearing(run, 3, heard);
    }
    EXPECT_EQ(run.globals().puntajej[2], 1);
    EXPECT_EQ(run.globals().puntajeparcial, 1);
    EXPECT_EQ(count_of(heard, "snd_coin"), 1);
    EXPECT_EQ(count_of(heard, "snd_click"), 1) << "rolling on is not landing again";

    log->body().set_position(run.first("sensor_fin_j2")->x, 560);
    run.step(2);
    EXPECT_TRUE(run.all("troncoj2").empty());
}

// Logs drop in at the top edge just left of the sign, one to three seconds apart, none while play
// is frozen, and every one rolls all the way to the end.
TEST(Mission2Timber, TheSignDropsLogsOnlyWhilePlayRunsAndEveryLogRollsThrough) {
    MissionRun run("room_juego2", 5);
    run.dismiss_briefing();
    run.first("lenador")->destroy();  // nobody in the way
    eng::Instance* sign = run.first("trianguloj2");
    std::map<int, int64_t> born;
    auto watch = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            run.step();
            for (eng::Instance* log : run.all("troncoj2")) {
                if (born.count(log->id())) continue;
                born[log->id()] = run.game().steps();
                EXPECT_GE(log->x, sign->x - 100);
                EXPECT_LT(log->x, sign->x - 50);
                EXPECT_LT(log->y, 15) << "it appears at the top edge";
            }
        }
    };
    watch(1500);
    ASSERT_GE(born.size(), 9u);
    int64_t last = 0;
    for (auto [id, step] : born) {
        if (last) {
            EXPECT_GE(step - last, 60);
            EXPECT_LE(step - last, 180);
        }
        last = step;
    }
    for (eng::Instance* log : run.all("troncoj2"))
        EXPECT_LT(run.game().steps() - born[log->id()], 300) << "a log has stopped on its way";
    EXPECT_EQ(run.globals().puntajej[2], double(born.size() - run.all("troncoj2").size()))
        << "every log that has gone passed the score sensor first";

    run.globals().receso = 2;
    run.step(2);
    ASSERT_NE(run.globals().algo, 0);
    const size_t before = born.size();
    watch(400);
    EXPECT_EQ(born.size(), before) << "no log while frozen";
    run.globals().receso = 0;
    watch(200);
    EXPECT_GT(born.size(), before) << "they come again once play runs";
}

// The clouds drift, one each way, only while play runs, and go once they are out of the sky.
TEST(Mission2Timber, TheCloudsDriftOnlyWhilePlayRuns) {
    MissionRun run("room_juego2", 1);
    run.dismiss_briefing();
    eng::Instance* right = run.first("nube1");
    eng::Instance* left = run.first("nube2");
    double r0 = right->x, l0 = left->x;
    run.step(10);
    EXPECT_NEAR(right->x - r0, 6, 1e-9);
    EXPECT_NEAR(left->x - l0, -9, 1e-9);
    run.globals().receso = 2;
    run.step(2);
    r0 = right->x, l0 = left->x;
    run.step(100);
    EXPECT_EQ(right->x, r0);
    EXPECT_EQ(left->x, l0);
    run.globals().receso = 0;
    run.step(2);
    left->x = -60;
    run.step();
    EXPECT_EQ(run.all("nube2").size(), 1u) << "partly in the sky it stays";
    left->x = -1 - left->bbox().width() / 2;
    run.step();
    EXPECT_TRUE(run.all("nube2").empty());
    EXPECT_EQ(run.all("nube1").size(), 1u);
}

}  // namespace
