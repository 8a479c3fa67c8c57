// Train: the agent keeps his place while the wagons roll under him; each wagon counts once, on
// landing on its roof; a jump needs ground close under his feet; the ground between the wagons
// loses.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission34/agente_corre.h"
#include "missions/mission34/ejemplo_tren.h"
#include "tests/missions/mission34_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using mission34bot::kHalfMinuteOfPlay;
using mission34bot::TrainBot;
using missiontest::MissionRun;

constexpr const char* kScene = "room_juego34";
constexpr const char* kSteps = "snd_heliceavionj11";

agente_corre* agent_of(MissionRun& run) {
    return static_cast<agente_corre*>(run.first("agente_corre"));
}

// Plays until he stands on the first wagon's roof.
void land_on_first_wagon(MissionRun& run) {
    run.dismiss_briefing();
    ASSERT_GT(run.steps_until(60, [&] { return run.globals().puntajej[34] == 1; }), 0);
    run.step(3);
}

TEST(Mission34Train, TheBotLandsOnEveryWagonInTurnWhileHeKeepsHisPlace) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const agente_corre* agent = agent_of(run);
        const double x0 = agent->x;
        const int64_t start = run.game().steps();
        TrainBot bot;
        std::vector<double> scores{run.globals().puntajej[34]};
        double drift = 0;
        run.play_until_end(kHalfMinuteOfPlay, [&](MissionRun& r) {
            if (scores.back() != r.globals().puntajej[34]) scores.push_back(r.globals().puntajej[34]);
            drift = std::max(drift, std::abs(agent->x - x0));
            bot(r);
        });
        scores.push_back(run.globals().puntajej[34]);
        scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
        EXPECT_EQ(scores, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "one wagon at a time";
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_LT(drift, 0.5) << "the roofs carried him along";
        std::cout << "seed " << seed << ": won after " << run.game().steps() - start << " steps\n";
    }
}

// A jump clears the gap only if he leaves the roof in time: too late he drops off its end, too
// early he comes down in the gap before the next wagon arrives.
TEST(Mission34Train, AJumpClearsTheGapOnlyInItsWindow) {
    struct Case {
        double lead;  // steps of the train's speed before the roof's end
        bool wins;
    };
    for (const Case c : {Case{0, false}, Case{2, true}, Case{10, true}, Case{20, true}, Case{26, false}}) {
        SCOPED_TRACE("lead " + std::to_string(c.lead));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        TrainBot bot(c.lead);
        run.play_until_end(kHalfMinuteOfPlay, bot);
        EXPECT_EQ(run.globals().ganar, c.wins ? 1 : 0);
        EXPECT_EQ(run.globals().perder, c.wins ? 0 : 1);
    }
}

TEST(Mission34Train, StandingStillHeDropsBetweenTheFirstTwoWagonsAndLoses) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    run.times_started("snd_muertej8");
    ASSERT_GT(run.steps_until(200, [&] { return run.globals().perder == 1; }), 0);
    EXPECT_EQ(run.times_started("snd_muertej8"), 1);
    EXPECT_EQ(agent_of(run)->alpha, agente_corre::kDownAlpha);
    EXPECT_EQ(agent_of(run)->sprite->name, "spr_agente_cae");
    EXPECT_EQ(run.globals().puntajej[34], 1) << "the second wagon, met side-on, counts nothing";
    EXPECT_EQ(run.globals().ganar, 0);
}

// Knocked down by the side of the wagon that would have been his tenth, he has not landed on it:
// the mission is lost, not won on his way to the ground.
TEST(Mission34Train, AWagonMetSideOnDoesNotCountEvenForTheTenth) {
    MissionRun run(kScene, 1);
    land_on_first_wagon(run);
    run.globals().puntajej[34] = 9;
    run.step(200);
    EXPECT_EQ(run.globals().puntajej[34], 9);
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
}

TEST(Mission34Train, LandingTwiceOnOneWagonCountsOnce) {
    MissionRun run(kScene, 1);
    land_on_first_wagon(run);
    agente_corre* agent = agent_of(run);
    const auto* first = static_cast<const ejemplo_tren*>(run.all("ejemplo_tren").front());
    // Put back above the roof he stands on, he comes down on it a second time.
    agent->body().set_position(agent->x, agent->y - 40);
    ASSERT_GT(run.steps_until(20, [&] { return std::abs(agent->bbox().b - first->bbox().t) < 1; }), 0);
    run.step(2);
    EXPECT_EQ(first->tocado, 1);
    EXPECT_EQ(run.globals().puntajej[34], 1);
}

TEST(Mission34Train, AJumpNeedsGroundCloseUnderHisFeet) {
    MissionRun run(kScene, 1);
    land_on_first_wagon(run);
    agente_corre* agent = agent_of(run);
    run.times_started("snd_saltar");
    run.tap(640, 360);
    run.step();
    EXPECT_EQ(run.times_started("snd_saltar"), 1);
    EXPECT_LT(agent->body().vy(), -10);
    EXPECT_EQ(agent->sprite->name, "spr_agente_salta");

    // Some 60 units up, with nothing within 30 under his feet: the press is not a second jump.
    run.step(8);
    const double vy = agent->body().vy();
    run.tap(640, 360);
    run.step();
    EXPECT_EQ(run.times_started("snd_saltar"), 0);
    EXPECT_GT(agent->body().vy(), vy) << "gravity alone acts on him";
}

TEST(Mission34Train, TheBriefingHoldsTheTrainAndTheAgent) {
    MissionRun run(kScene, 1);
    for (int i = 0; i < 120 && run.globals().tuto == 0; ++i) run.step();
    const double wagon_x = run.all("ejemplo_tren").front()->x, agent_y = agent_of(run)->y;
    run.times_started(kSteps);
    run.step(60);
    EXPECT_EQ(run.all("ejemplo_tren").front()->x, wagon_x);
    EXPECT_EQ(agent_of(run)->y, agent_y);
    EXPECT_FALSE(agent_of(run)->body().active());
    EXPECT_EQ(run.times_started(kSteps), 0) << "no steps behind the briefing";
}

// His steps are heard every ten steps while a roof is under his feet, and never in the air.
TEST(Mission34Train, HisStepsAreHeardOnlyOnARoof) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    TrainBot bot;
    bool on_roof = false;
    int heard_on_roof = 0, heard_in_air = 0, steps_on_roof = 0;
    run.times_started(kSteps);
    run.play_until_end(kHalfMinuteOfPlay, [&](MissionRun& r) {
        (on_roof ? heard_on_roof : heard_in_air) += r.times_started(kSteps);
        const agente_corre* agent = agent_of(r);
        on_roof = !agent->place_free(agent->x, agent->y + agente_corre::kStepReach);
        steps_on_roof += on_roof;
        bot(r);
    });
    ASSERT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(heard_in_air, 0);
    // The beat keeps its ten-step rhythm through the jumps: about one for every ten steps on a roof.
    EXPECT_NEAR(heard_on_roof, steps_on_roof / 10.0, 3);
}

}  // namespace
