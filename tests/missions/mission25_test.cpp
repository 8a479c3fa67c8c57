// Ants: the hand slams the target; what lies on it at the blow is squashed once.
#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission25/circuloj25.h"
#include "missions/mission25/hormiga.h"
#include "missions/mission25/mano.h"
#include "missions/mission25/mariquita.h"
#include "tests/missions/mission25_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego25";
constexpr int kMission = 25;
// Steps after a tap: its press is heard in the first. In doubles ten 0.2-frame steps fall short
// of frame 2, so the flat hand first shows eleven steps after the press.
constexpr int kRumbleStep = 11, kImpactStep = 12, kStillStep = 31;

// A table in play with only the insects a test puts on it, standing still where it puts them.
class Table {
public:
    explicit Table(uint64_t seed = 1) : run(kScene, seed) {
        run.dismiss_briefing();
        for (const char* kind : {"hormiga", "mariquita"})
            for (eng::Instance* i : run.all(kind)) i->destroy();
        run.step();
        hand = run.game().first<mano>();
        target = run.game().first<circuloj25>();
        run.game().sounds().take_started();
    }
    template <class T>
    T* put(double x, double y) {
        T* bug = run.game().create<T>(x, y);
        bug->body().set_velocity(0, 0);
        return bug;
    }
    template <class T>
    T* put_on_target() {
        return put<T>(target->x, target->y);
    }
    // Presses, then steps up to and including the step of the blow.
    void slam() {
        run.tap(640, 360);
        run.step(kImpactStep);
    }
    Globals& gl() { return run.globals(); }

    MissionRun run;
    mano* hand = nullptr;
    circuloj25* target = nullptr;
};

TEST(Mission25Hand, TheBlowFallsElevenStepsAfterThePressAndTheTableShakesTillTheThirtieth) {
    Table t;
    const double rest_x = t.run.game().view.x, rest_y = t.run.game().view.y;
    t.run.tap(640, 360);
    t.run.step(kRumbleStep - 1);
    EXPECT_EQ(t.hand->temblar, 0);
    t.run.step();
    EXPECT_EQ(t.run.times_started("snd_terr42"), 1) << "the rumble starts ten steps after the press";
    EXPECT_EQ(t.hand->temblar, 1);
    EXPECT_TRUE(t.run.all("humo_mesa").empty());
    t.run.step();
    EXPECT_EQ(t.run.all("humo_mesa").size(), 5u) << "the dust rises at the blow";
    EXPECT_EQ(t.run.times_started("snd_golpemesa"), 1);
    t.run.step(4);
    EXPECT_EQ(t.run.times_started("snd_golpemesa"), 0) << "one blow, however long the flat hand shows";
    t.run.step(kStillStep - kImpactStep - 4 - 1);
    EXPECT_EQ(t.hand->temblar, 1);
    t.run.step();
    EXPECT_EQ(t.hand->temblar, 0);
    EXPECT_FALSE(t.run.game().sounds().playing("snd_terr42"));
    EXPECT_EQ(t.run.game().view.x, rest_x) << "the table comes back to rest where it stood";
    EXPECT_EQ(t.run.game().view.y, rest_y);
}

TEST(Mission25Hand, APressBeforeTheHandIsBackDoesNothingAndTheNextSlamIsWhole) {
    Table t;
    t.run.tap(640, 360);
    t.run.step(20);
    t.run.tap(640, 360);  // still on its way up
    t.run.step(20);
    EXPECT_EQ(t.hand->puedotocar, 0);
    hormiga* ant = t.put_on_target<hormiga>();
    // Pressed in the very step the hand is ready again (forty steps after the first press): a full
    // slam with its blow, not the tail of the last one.
    t.slam();
    EXPECT_EQ(ant->muerto, insecto_j25::kDead);
    EXPECT_EQ(t.gl().puntajej[kMission], 1);
}

struct SquashCase {
    const char* what;
    bool ladybug;
    double dx, dy;  // from the target's centre
    double points;
    int lost;
    std::vector<std::string> sounds;
};

class Mission25Squash : public ::testing::TestWithParam<SquashCase> {};

TEST_P(Mission25Squash, WhatLiesOnTheTargetAtTheBlowIsSquashedOnce) {
    const SquashCase& c = GetParam();
    Table t;
    insecto_j25* bug =
        c.ladybug ? static_cast<insecto_j25*>(t.put<mariquita>(t.target->x + c.dx, t.target->y + c.dy))
                  : t.put<hormiga>(t.target->x + c.dx, t.target->y + c.dy);
    t.slam();
    std::vector<std::string> heard = t.run.game().sounds().take_started();
    std::vector<std::string> squash_sounds;
    for (const std::string& s : heard)
        if (s == "snd_aplastado" || s == "snd_coin" || s == "snd_error") squash_sounds.push_back(s);
    EXPECT_EQ(squash_sounds, c.sounds);
    // The flat hand shows for five steps; the insect under it is squashed in the first only.
    t.run.step(5);
    EXPECT_EQ(t.gl().puntajej[kMission], c.points);
    EXPECT_EQ(t.gl().puntajeparcial, c.points);
    EXPECT_EQ(t.gl().perder, c.lost);
    EXPECT_EQ(bug->muerto, c.sounds.empty() ? insecto_j25::kAlive : insecto_j25::kDead);
}

INSTANTIATE_TEST_SUITE_P(
    Insects, Mission25Squash,
    ::testing::Values(SquashCase{"ant_in_the_middle", false, 0, 0, 1, 0, {"snd_aplastado", "snd_coin"}},
                      SquashCase{"ant_at_the_edge", false, 110, 0, 1, 0, {"snd_aplastado", "snd_coin"}},
                      SquashCase{"ant_beside_it", false, 0, 160, 0, 0, {}},
                      SquashCase{"ladybug_on_it", true, -40, 30, 0, 1, {"snd_aplastado", "snd_error"}},
                      SquashCase{"ladybug_beside_it", true, 170, 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<SquashCase>& info) { return std::string(info.param.what); });

TEST(Mission25Squash, AnAntAndALadybugUnderTheTenthBlowLoseAndNeverWinToo) {
    Table t;
    t.gl().puntajej[kMission] = 9;
    t.put<hormiga>(t.target->x - 40, t.target->y);
    t.put<mariquita>(t.target->x + 40, t.target->y);
    t.slam();
    t.run.step(3);
    EXPECT_EQ(t.gl().puntajej[kMission], 10);
    EXPECT_EQ(t.gl().perder, 1);
    EXPECT_EQ(t.gl().ganar, 0);
}

TEST(Mission25Squash, ACorpseStillOnTheTargetAtTheNextBlowCountsAgain) {
    Table t;
    hormiga* ant = t.put_on_target<hormiga>();
    t.slam();
    ASSERT_EQ(ant->muerto, insecto_j25::kDead);
    EXPECT_EQ(ant->sprite->name, "spr_hormiga_muerta");
    t.run.step(40 - kImpactStep);
    t.slam();
    EXPECT_EQ(t.gl().puntajej[kMission], 2);
}

TEST(Mission25Squash, ASquashedAntLiesThirtyStepsThenFadesOutOverTwenty) {
    Table t;
    t.put_on_target<hormiga>();
    t.slam();
    hormiga* corpse = t.run.game().first<hormiga>();
    t.run.step(29);
    EXPECT_EQ(corpse->alpha, 1);
    const int gone_after = t.run.steps_until(40, [&] { return t.run.all("hormiga").empty(); });
    EXPECT_GE(gone_after, 20);
    EXPECT_LE(gone_after, 22);
}

TEST(Mission25Bodies, InTheStepOfTheBlowEveryInsectIsPinnedAndFreeAgainAfter) {
    Table t;
    hormiga* far_ant = t.put<hormiga>(200, 500);
    far_ant->body().set_velocity(3, 0);
    t.run.tap(640, 360);
    t.run.step(kImpactStep - 1);
    EXPECT_TRUE(far_ant->body().active());
    t.run.step();
    EXPECT_FALSE(far_ant->body().active());
    const double pinned_x = far_ant->x;
    t.run.step();
    EXPECT_TRUE(far_ant->body().active());
    EXPECT_GT(far_ant->x, pinned_x);
}

TEST(Mission25Bodies, TheLivingBounceOffTheRimInANewDirectionAndTheDeadStayPut) {
    Table t;
    hormiga* runner = t.put<hormiga>(1200, 500);
    runner->body().set_velocity(6, 0);
    int turned = t.run.steps_until(30, [&] { return runner->body().vx() < 0; });
    EXPECT_GT(turned, 0) << "the ant never turned back from the right rim";
    EXPECT_LT(runner->x, 1240);

    hormiga* corpse = t.put_on_target<hormiga>();
    t.slam();
    ASSERT_EQ(corpse->muerto, insecto_j25::kDead);
    const double x = corpse->x, y = corpse->y;
    hormiga* bumper = t.put<hormiga>(corpse->x - 60, corpse->y);
    bumper->body().set_velocity(6, 0);
    t.run.step(20);
    EXPECT_EQ(corpse->x, x);
    EXPECT_EQ(corpse->y, y);
    EXPECT_EQ(corpse->body().vx(), 0);
}

}  // namespace
