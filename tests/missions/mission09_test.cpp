// Jump: the bot crosses the pillars one by one, and the spring, the landings, the score, the lava
// and the door behave as the mission says.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission09/agente_spring.h"
#include "missions/mission09/plataforma_j9.h"
#include "tests/missions/mission09_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego9";

int count_of(const std::vector<std::string>& names, const std::string& name) {
    return int(std::count(names.begin(), names.end(), name));
}

// Steps the run and returns every sound started meanwhile.
std::vector<std::string> step_hearing(MissionRun& run, int n) {
    std::vector<std::string> heard;
    run.game().sounds().take_started();
    for (int i = 0; i < n; ++i) {
        run.step();
        for (std::string& s : run.game().sounds().take_started()) heard.push_back(std::move(s));
    }
    return heard;
}

agente_spring* agent_of(MissionRun& run) {
    return static_cast<agente_spring*>(run.first("agente_spring"));
}

using mission09bot::JumpBot;
using mission09bot::kMinuteOfPlay;
using mission09bot::platforms_of;

// Holds a touch for `steps` steps (the hold is felt in each of them), then lets go.
void squeeze_and_release(MissionRun& run, int steps) {
    run.press(640, 360);
    run.step(steps);
    run.release(640, 360);
}

// Puts the agent just above the top of `surface` at its middle, at rest, and lets him settle.
void stand_on(MissionRun& run, const eng::Instance& surface, double dx = 0) {
    agente_spring* agent = agent_of(run);
    agent->body().set_position(surface.x + dx, surface.bbox().t - 1);
    agent->body().set_velocity(0, 0);
    run.step(20);
}

TEST(Mission9Jump, TheBotLandsOnEveryPillarInTurnThenReachesTheDoor) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        JumpBot bot;
        std::vector<double> scores{run.globals().puntajej[9]};
        run.play_until_end(kMinuteOfPlay, [&](MissionRun& r) {
            if (scores.back() != r.globals().puntajej[9]) scores.push_back(r.globals().puntajej[9]);
            bot(r);
        });
        scores.push_back(run.globals().puntajej[9]);
        scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
        EXPECT_EQ(scores, (std::vector<double>{0, 2, 4, 6, 8, 10}))
            << "one pillar after the other, then the door";
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        std::cout << "[ jump ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

// Burning: one sound, twenty lava bubbles over him, and he is gone from sight; the frozen world
// then stops everything, so nothing repeats.
TEST(Mission9Jump, TheLavaBurnsHimOnce) {
    MissionRun run(kScene, 2);
    run.dismiss_briefing();
    agente_spring* agent = agent_of(run);
    agent->body().set_position(1040, 560);  // over the gap before the ledge
    std::vector<std::string> heard = step_hearing(run, 30);
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(count_of(heard, "snd_muertej8"), 1);
    EXPECT_EQ(agent->alpha, 0);
    int near_him = 0;
    for (eng::Instance* bubble : run.all("lava_sube"))
        if (std::abs(bubble->x - agent->x) < 60) ++near_him;
    EXPECT_GE(near_him, 20);
}

// The spring shortens by 0.005 a step held, down to half its length; letting go launches him up
// and to the right at a speed that grows with the squeeze, 11 units a step upwards at most.
TEST(Mission9Jump, TheLongerTheSqueezeTheStrongerTheJump) {
    struct Case {
        int held;
        double altura;
    };
    for (const Case& c : {Case{20, 0.9}, Case{40, 0.8}, Case{100, 0.5}, Case{160, 0.5}}) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        agente_spring* agent = agent_of(run);
        run.press(640, 360);
        run.step(c.held);
        EXPECT_NEAR(agent->altura, c.altura, 1e-9);
        EXPECT_NEAR(agent->yscale, c.altura, 1e-9) << "he is drawn squeezed";
        EXPECT_EQ(agent->bbox().b, agent->y) << "his feet stay on the ground";
        run.release(640, 360);
        const double x0 = agent->x, y0 = agent->y;
        std::vector<std::string> heard = step_hearing(run, 1);
        const double strength = (1 - c.altura) / 0.5;
        EXPECT_EQ(count_of(heard, "snd_saltoj2"), 1);
        EXPECT_NEAR(agent->y - y0, -11 * strength + 1.0 / 3, 0.1) << "up 11 units a step at full squeeze";
        EXPECT_NEAR(agent->x - x0, 11 * strength * 0.6 / 1.4, 0.1) << "and right in the ratio 0.6 : 1.4";
        EXPECT_EQ(agent->altura, 1);
    }
}

// No squeeze, no jump: a tap within one step, a hold in the air and a hold while play is frozen
// leave the spring at full length, and the release then does nothing.
TEST(Mission9Jump, WithoutASqueezeOnTheGroundAReleaseDoesNotJump) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    agente_spring* agent = agent_of(run);
    run.step(5);
    const double y0 = agent->y;

    run.tap(640, 360);
    std::vector<std::string> heard = step_hearing(run, 10);
    EXPECT_EQ(count_of(heard, "snd_saltoj2"), 0);
    EXPECT_NEAR(agent->y, y0, 0.1) << "a tap is no squeeze";

    squeeze_and_release(run, 50);
    run.step(5);
    ASSERT_LT(agent->y, y0 - 20) << "airborne";
    run.press(640, 360);
    run.step(20);
    EXPECT_EQ(agent->altura, 1) << "holding in the air squeezes nothing";
    const double vy = agent->body().vy();
    run.release(640, 360);
    heard = step_hearing(run, 1);
    EXPECT_EQ(count_of(heard, "snd_saltoj2"), 0);
    EXPECT_NEAR(agent->body().vy(), vy + 1.0 / 3, 1e-3) << "only gravity acts on him";
    run.step(120);

    run.globals().receso = 2;
    run.step(2);
    ASSERT_NE(run.globals().algo, 0);
    squeeze_and_release(run, 40);
    heard = step_hearing(run, 5);
    EXPECT_EQ(agent->altura, 1) << "no squeeze while frozen";
    EXPECT_EQ(count_of(heard, "snd_saltoj2"), 0);
}

// A jump to the next pillar: the take-off sounds the spring, not a landing; he shows the rising
// and the falling pose in turn, lands with one landing sound and then stands without it
// sounding again (a resting body's vertical speed is never exactly 0).
TEST(Mission9Jump, AJumpSoundsItsTakeOffAndItsLandingOnce) {
    MissionRun run(kScene, 4);
    run.dismiss_briefing();
    agente_spring* agent = agent_of(run);
    run.step(5);
    run.press(640, 360);
    run.step(72);
    run.release(640, 360);
    std::vector<std::string> heard = step_hearing(run, 1);
    EXPECT_EQ(count_of(heard, "snd_saltoj2"), 1);
    EXPECT_EQ(count_of(heard, "snd_paramotor"), 0) << "leaving the pillar is no landing";
    std::vector<std::string> poses;
    for (int i = 0; i < 120; ++i) {
        for (std::string& s : step_hearing(run, 1)) heard.push_back(s);
        if (poses.empty() || poses.back() != agent->sprite->name) poses.push_back(agent->sprite->name);
    }
    EXPECT_EQ(poses, (std::vector<std::string>{"spr_ag_spr_sal", "spr_ag_spr_cae", "spr_agente_spring"}));
    EXPECT_EQ(count_of(heard, "snd_paramotor"), 1);
    EXPECT_EQ(run.globals().puntajej[9], 2);
    heard = step_hearing(run, 300);
    EXPECT_EQ(count_of(heard, "snd_paramotor"), 0);
    EXPECT_EQ(agent->sprite->name, "spr_agente_spring");
    EXPECT_EQ(run.globals().puntajeparcial, 2);
}

// On the ledge by the door, which keeps a little bounce, he stands just as still: a resting body's
// vertical speed is never exactly 0 there.
TEST(Mission9Jump, HeStandsStillOnTheLedgeBesideTheDoor) {
    MissionRun run(kScene, 2);
    run.dismiss_briefing();
    agente_spring* agent = agent_of(run);
    const eng::Instance* door = run.first("puerta_exit");
    agent->body().set_position(door->bbox().l - 30, door->bbox().b - 1);
    run.step(30);
    ASSERT_EQ(agent->listoparaganar, 0) << "beside the door, not in it";
    for (int i = 0; i < 60; ++i) {
        run.step();
        EXPECT_EQ(agent->sprite->name, "spr_agente_spring") << "step " << i;
        EXPECT_EQ(agent->sonarcaida, 0) << "step " << i;
    }
}

// Landing on platform k scores 2k, whichever came before: landing back on a lower one lowers it.
TEST(Mission9Jump, LandingOnAPlatformScoresTwiceItsPlace) {
    MissionRun run(kScene, 5);
    run.dismiss_briefing();
    const std::vector<eng::Instance*> platforms = platforms_of(run);
    ASSERT_EQ(platforms.size(), 5u);
    for (int k : {3, 1, 4, 0, 2}) {
        SCOPED_TRACE("platform " + std::to_string(k));
        stand_on(run, *platforms[k]);
        EXPECT_EQ(run.globals().puntajej[9], 2 * k);
        EXPECT_EQ(run.globals().puntajeparcial, 2 * k);
    }
    EXPECT_EQ(run.globals().ganar, 0);
}

// The door wins ten steps after he first touches it, not at once, and not through its own score.
// A fall into the lava inside those ten steps keeps the mission lost; lava met in the very step of
// the win (play still counts as running until madre's next step) does not lose it as well.
TEST(Mission9Jump, TheDoorWinsTenStepsLaterUnlessTheLavaCameFirst) {
    enum class Lava { never, before_the_win, in_the_winning_step };
    for (const Lava lava : {Lava::never, Lava::before_the_win, Lava::in_the_winning_step}) {
        SCOPED_TRACE("case " + std::to_string(int(lava)));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        agente_spring* agent = agent_of(run);
        stand_on(run, *platforms_of(run)[4]);
        ASSERT_EQ(run.globals().puntajej[9], 8);
        const eng::Instance* door = run.first("puerta_exit");
        agent->body().set_position(door->x, door->bbox().b - 20);
        int steps = 0;
        while (agent->listoparaganar == 0 && steps < 10) run.step(), ++steps;
        ASSERT_EQ(agent->listoparaganar, 1);
        auto into_the_lava = [&] {
            agent->body().set_position(1040, 630);  // in the gap before the ledge, in the lava
            agent->body().set_velocity(0, 10);
        };
        if (lava == Lava::before_the_win) into_the_lava();
        run.step(9);
        EXPECT_EQ(run.globals().ganar, 0);
        EXPECT_EQ(run.globals().puntajej[9], 8) << "the door is no platform";
        if (lava == Lava::in_the_winning_step) into_the_lava();
        run.step(1);
        const bool lost = lava == Lava::before_the_win;
        EXPECT_EQ(run.globals().ganar, lost ? 0 : 1);
        EXPECT_EQ(run.globals().perder, lost ? 1 : 0);
        EXPECT_EQ(run.globals().puntajej[9], lost ? 8 : 10);
        run.step(30);
        EXPECT_EQ(run.globals().ganar + run.globals().perder, 1) << "one overlay, never both";
    }
}

// Overshooting the last pillar cannot strand him: the wall stops him over the ledge, in the door.
TEST(Mission9Jump, AFullSqueezeOffTheLastPillarStillReachesTheDoor) {
    MissionRun run(kScene, 2);
    run.dismiss_briefing();
    stand_on(run, *platforms_of(run)[4]);
    squeeze_and_release(run, 100);
    for (int i = 0; i < 300 && !run.ended(); ++i) run.step();
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_LE(agent_of(run)->bbox().r, 1280) << "he stays in the scene";
}

// The lava sends up a bubble every one to three steps along its whole width, none while play is
// frozen, and its churning stops then too.
TEST(Mission9Jump, TheLavaBubblesOnlyWhilePlayRuns) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    agent_of(run)->destroy();
    const eng::Instance* lava = run.first("lavaj2");
    std::vector<int> seen;
    double left = 1280, right = 0;
    int made = 0;
    for (int i = 0; i < 300; ++i) {
        run.step();
        for (eng::Instance* b : run.all("lava_sube"))
            if (std::find(seen.begin(), seen.end(), b->id()) == seen.end()) {
                seen.push_back(b->id());
                ++made;
                left = std::min(left, b->x), right = std::max(right, b->x);
                EXPECT_NEAR(b->y, lava->y - 80, 2.01) << "it rises from the surface";
            }
    }
    EXPECT_GE(made, 100);
    EXPECT_LE(made, 300);
    EXPECT_LT(left, 100);
    EXPECT_GT(right, 1180);

    run.globals().receso = 2;
    run.step(2);
    int newest = 0;
    for (eng::Instance* b : run.all("lava_sube")) newest = std::max(newest, b->id());
    const double frame = lava->frame;
    for (int i = 0; i < 100; ++i) {
        run.step();
        for (eng::Instance* b : run.all("lava_sube")) EXPECT_LE(b->id(), newest) << "no bubble while frozen";
    }
    EXPECT_EQ(lava->frame, frame);
}

// The scene as the creation code expects it: the five platforms come first, left to right, and
// are numbered 0 to 4; the lava reaches past both edges under walls that keep him in; nothing he
// must land on or reach hides under the score lamps or the buttons.
TEST(Mission9Jump, TheSceneLaysOutFivePlatformsOverLavaToTheDoor) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    const std::vector<eng::Instance*> platforms = platforms_of(run);
    ASSERT_EQ(platforms.size(), 5u);
    std::vector<eng::Instance*> placed = run.game().all();
    placed.erase(std::remove_if(placed.begin(), placed.end(), [](eng::Instance* i) { return i->persistent; }),
                 placed.end());
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(placed[k], platforms[k]) << "placed in position " << k;
        EXPECT_EQ(static_cast<plataforma_j9*>(platforms[k])->puntaje, k);
    }
    const eng::Instance* lamps = run.first("pantalla");
    for (eng::Instance* p : platforms) EXPECT_LT(p->bbox().t, lamps->bbox().t - 40);
    const eng::Instance* door = run.first("puerta_exit");
    EXPECT_GT(door->x, platforms[4]->bbox().r);
    for (eng::Instance* b : {run.first("boton_restart"), run.first("boton_menu")}) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->bbox().overlaps(door->bbox()));
    }
    const eng::Instance* burning = run.first("superficie");
    EXPECT_LT(burning->bbox().l, -100);
    EXPECT_GT(burning->bbox().r, 1380);
    int walls = 0;
    for (eng::Instance* w : run.all("solido")) {
        if (w->bbox().r <= 0 && w->bbox().t < -200) ++walls;
        if (w->bbox().l >= 1280 && w->bbox().t < -200) ++walls;
    }
    EXPECT_EQ(walls, 2);
}

}  // namespace
