// Swim: the agent hovers until the first press and kicks up and forward at every press after it;
// fish come in at the right, put where the game's second drawn height says once the first is free;
// the lamps count his nearness to the hatch, and his box on the hatch wins; a fish, the surface,
// the seabed or the scene's far edge past the submarine ends the swim.
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/sprites.h"
#include "missions/mission31/agente_nada.h"
#include "missions/mission31/pez31.h"
#include "missions/mission31/submarine.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego31";
constexpr const char* kFishKinds[] = {"pez31_1", "pez31_2", "pez31_3", "pez31_4", "pez31_5"};

agente_nada* agent_of(MissionRun& run) {
    return static_cast<agente_nada*>(run.first("agente_nada"));
}

int fish_count(MissionRun& run) {
    int n = 0;
    for (const char* kind : kFishKinds) n += int(run.all(kind).size());
    return n;
}

// No fish in the way of what a test does to the agent: the stream is emptied and stopped.
void clear_the_water(MissionRun& run) {
    for (const char* kind : kFishKinds)
        for (eng::Instance* f : run.all(kind)) f->destroy();
    agent_of(run)->set_timer(agente_nada::kFishTimer, 100000);
}

TEST(Mission31Swim, HeHoversUntilTheFirstPressWhichKicksHimUpAndForward) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    clear_the_water(run);
    agente_nada* agent = agent_of(run);
    const double x0 = agent->x, y0 = agent->y;
    run.step(120);
    EXPECT_DOUBLE_EQ(agent->y, y0) << "the briefing's touch is no kick, and he does not sink";
    EXPECT_DOUBLE_EQ(agent->x, x0);
    EXPECT_EQ(agent->activo, 0);

    run.times_started("snd_splash");
    run.tap(640, 360);
    run.step();
    EXPECT_EQ(agent->activo, 1);
    EXPECT_EQ(run.times_started("snd_splash"), 1);
    EXPECT_EQ(agent->sprite->name, "spr_agente_nada_up");
    double highest = agent->y;
    for (int k = 0; k < 30; ++k) {
        run.step();
        highest = std::min(highest, agent->y);
    }
    EXPECT_LT(highest, y0 - 20);
    EXPECT_GT(agent->x, x0 + 15) << "a kick also carries him forward";
    // Without another kick he sinks.
    run.step(40);
    EXPECT_GT(agent->y, highest + 40);
    EXPECT_EQ(agent->sprite->name, "spr_agente_nada_dw");
}

// Each step of play the water's backdrop sways two units one way or the other; frozen, it is still.
TEST(Mission31Swim, TheBackdropSwaysOnlyWhilePlayRuns) {
    MissionRun run(kScene, 1);
    eng::Game& g = run.game();
    run.step(60);
    ASSERT_NE(run.globals().algo, 0);
    const double during_briefing = g.backgrounds[0].x;
    run.step(20);
    EXPECT_DOUBLE_EQ(g.backgrounds[0].x, during_briefing);
    run.dismiss_briefing();
    for (int k = 0; k < 20; ++k) {
        const double before = g.backgrounds[0].x;
        run.step();
        EXPECT_DOUBLE_EQ(std::abs(g.backgrounds[0].x - before), 2);
    }
}

// The fish timer tests a place at one drawn height and puts the fish at the next drawn one, of a
// kind drawn after that; a fish at the tested place holds it back; frozen, nothing comes. Each
// time the timer is set again within [30, 60) steps.
TEST(Mission31Swim, AFishComesOnlyIfTheFirstDrawnHeightIsFreeAndTakesTheSecond) {
    enum class Case { free, blocked, frozen };
    for (Case c : {Case::free, Case::blocked, Case::frozen}) {
        SCOPED_TRACE(int(c));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        clear_the_water(run);
        agente_nada* agent = agent_of(run);
        eng::Random probe = run.game().rng();
        const double tested = probe.range(agente_nada::kFishTop, agente_nada::kFishBottom);
        const double height = probe.range(agente_nada::kFishTop, agente_nada::kFishBottom);
        const int kind = probe.irange(1, 5);
        if (c == Case::blocked) run.game().create<pez31_1>(agente_nada::kFishX, tested);
        if (c == Case::frozen) run.globals().algo = 1;
        const int before = fish_count(run);
        agent->timer(agente_nada::kFishTimer);
        const int left = agent->timer_left(agente_nada::kFishTimer);
        EXPECT_GE(left, 30);
        EXPECT_LE(left, 60);
        if (c != Case::free) {
            EXPECT_EQ(fish_count(run), before);
            continue;
        }
        const std::vector<eng::Instance*> made = run.all(kFishKinds[kind - 1]);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_DOUBLE_EQ(made[0]->x, agente_nada::kFishX);
        EXPECT_DOUBLE_EQ(made[0]->y, height);
    }
}

// Every kind swims left at its own pace, its tail beating faster the faster it goes; frozen it
// stops, tail and all; past x = -200 it is gone.
TEST(Mission31Swim, EachFishKindSwimsLeftAtItsPaceAndLeavesPastTheLeftEdge) {
    const double paces[] = {2, 1.6, 1.7, 2.3, 1.4};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(kFishKinds[k]);
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        clear_the_water(run);
        eng::Instance* fish = run.game().create(run.game().kinds().get(kFishKinds[k]), 700, 100);
        EXPECT_DOUBLE_EQ(fish->anim_speed, 0) << "still until its first step";
        run.step(10);
        EXPECT_NEAR(fish->x, 700 - 10 * paces[k], 1e-3);
        EXPECT_DOUBLE_EQ(fish->y, 100);
        EXPECT_DOUBLE_EQ(fish->anim_speed, paces[k] / 20);

        run.globals().receso = 1;
        run.step();  // the pause holds from the master controller's next look on
        const double x = fish->x;
        run.step(5);
        EXPECT_DOUBLE_EQ(fish->x, x);
        EXPECT_DOUBLE_EQ(fish->anim_speed, 0);
        run.globals().receso = 0;
        run.step();

        const int id = fish->id();
        fish->body().set_position(pez31_1::kGone + 1.5 * paces[k], 100);
        run.step();
        ASSERT_NE(run.game().find_id(id), nullptr) << "gone while still on its way";
        run.step();
        EXPECT_EQ(run.game().find_id(id), nullptr);
    }
}

// The score is 10 less the hundreds, rounded up, between his box and the hatch: far off it is
// below zero, and his box on the hatch is 10, which wins at once.
TEST(Mission31Swim, TheScoreCountsHisNearnessToTheHatchAndTheHatchWins) {
    struct Case {
        double gap;  // from the right of his box to the hatch, level with it
        double score;
    };
    const Case cases[] = {{-10, 10}, {0.5, 9}, {99.5, 9}, {100.5, 8}, {850, 1}, {1150, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        clear_the_water(run);
        agente_nada* agent = agent_of(run);
        const submarine* goal = run.game().first<submarine>();
        const double half_width = agent->x - agent->bbox().l;
        agent->body().set_position(goal->x - c.gap - half_width, goal->y);
        run.step();
        EXPECT_DOUBLE_EQ(run.globals().puntajej[31], c.score);
        EXPECT_DOUBLE_EQ(run.globals().puntajeparcial, c.score);
        EXPECT_EQ(run.globals().ganar, c.score >= 10 ? 1 : 0);
        EXPECT_EQ(run.globals().perder, 0);
    }
}

// A fish of any kind, the water's surface, the seabed and the far edge past the submarine each end
// the swim, with one death cry even when two of them meet him in the same step.
TEST(Mission31Swim, AnyFishOrLimitOfTheWaterLosesOnce) {
    struct Case {
        std::string what;
        double x, y;
        const char* fish;  // also put on him, or nullptr
    };
    const std::vector<Case> cases = {
        {"pez31_1", 640, 300, "pez31_1"},
        {"pez31_2", 640, 300, "pez31_2"},
        {"pez31_3", 640, 300, "pez31_3"},
        {"pez31_4", 640, 300, "pez31_4"},
        {"pez31_5", 640, 300, "pez31_5"},
        {"surface", 640, 22, nullptr},
        {"seabed", 640, 625, nullptr},
        {"far edge", 1270, 200, nullptr},
        {"fish on the seabed", 640, 625, "pez31_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        clear_the_water(run);
        agente_nada* agent = agent_of(run);
        agent->body().set_position(c.x, c.y);
        if (c.fish) run.game().create(run.game().kinds().get(c.fish), c.x, c.y);
        run.times_started("snd_muertej8");
        run.step();
        EXPECT_EQ(run.globals().perder, 1);
        EXPECT_EQ(run.globals().ganar, 0);
        EXPECT_EQ(run.times_started("snd_muertej8"), 1);
    }
}

// Past the hatch he cannot swim back; kicking on, he reaches the scene's far edge and is lost there
// instead of swimming off the screen for ever.
TEST(Mission31Swim, MissingTheHatchEndsAtTheFarEdge) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    clear_the_water(run);
    agente_nada* agent = agent_of(run);
    const submarine* goal = run.game().first<submarine>();
    agent->body().set_position(goal->x + 80, goal->y - 120);
    const int steps = run.steps_until(60 * 30, [&] {
        if (run.game().steps() % 36 == 0) run.tap(640, 360);
        return run.globals().perder == 1;
    });
    ASSERT_GT(steps, 0) << "he swam on for thirty seconds";
    EXPECT_LT(agent->bbox().l, 1280) << "he is still to be seen when it ends";
    EXPECT_GT(agent->bbox().r, 1280);
    EXPECT_GT(agent->y, 60);
    EXPECT_LT(agent->y, 600);
}

}  // namespace
