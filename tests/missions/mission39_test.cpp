// Rain: the torch, the clock's win, the bearer's turns, the score, the flash and the sky behave as
// the mission says. The bot's wins and the careless player's loss are in the mission table test.
#include <cmath>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "kit/mission_clocks.h"
#include "missions/mission39/aguaj12.h"
#include "missions/mission39/control_nube.h"
#include "missions/mission39/jugador1j12.h"
#include "missions/mission39/murcielago_vista.h"
#include "missions/mission39/rayoj12.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

// Play running under a calm sky: the rain and the lightning are stopped and what fell is gone, so
// a test drops just what it looks at.
struct CalmSky {
    explicit CalmSky(uint64_t seed = 1) : run("room_juego39", seed) {
        run.dismiss_briefing();
        bearer = run.game().first<jugador1j12>();
        clock = run.game().first<reloj_juego39_ganador>();
        bearer->set_timer(2, 0);
        bearer->set_timer(3, 0);
        for (const char* kind : {"aguaj12", "rayoj12", "particulas"})
            for (eng::Instance* i : run.all(kind)) i->destroy();
        run.step();
        run.times_started("");  // forget what was heard so far
    }
    // A drop level with his torch, on him before he can walk away.
    aguaj12& drop_on_him() { return *run.game().create<aguaj12>(bearer->x, bearer->y - 80); }
    Globals& gl() { return run.globals(); }
    int white_splashes() {
        int n = 0;
        for (eng::Instance* p : run.all("particulas")) n += p->sprite->name == "spr_part_blanca";
        return n;
    }

    MissionRun run;
    jugador1j12* bearer = nullptr;
    reloj_juego39_ganador* clock = nullptr;
};

// A drop on the burning torch puts it out with a splash and the mission is lost 30 steps later; a
// second drop on the dead torch splashes and is heard, but does not put the loss off.
TEST(Mission39Rain, ADropPutsTheTorchOutAndTheMissionIsLost30StepsLater) {
    CalmSky sky;
    sky.drop_on_him();
    const int hit = sky.run.steps_until(60, [&] { return !sky.bearer->torch_alight(); });
    ASSERT_GT(hit, 0);
    EXPECT_EQ(sky.bearer->sprite->name, jugador1j12::kOut);
    EXPECT_TRUE(sky.run.all("aguaj12").empty());
    EXPECT_EQ(sky.white_splashes(), aguaj12::kSplash);
    EXPECT_EQ(sky.run.times_started("snd_aguaj1j12"), 1);

    sky.run.step(10);
    sky.drop_on_him();
    const int lost = sky.run.steps_until(60, [&] { return sky.gl().perder == 1; });
    EXPECT_EQ(10 + lost, jugador1j12::kLossDelay);
    EXPECT_EQ(sky.run.times_started("snd_aguaj1j12"), 1) << "the second drop was heard";
    EXPECT_EQ(sky.gl().ganar, 0);
}

// The clock wins at zero. A drop that puts the torch out shortly before cannot undo that win, and
// one early enough loses before the clock gets there.
TEST(Mission39Rain, TheClocksZeroWinsUnlessTheLossCameFirst) {
    struct Case {
        int steps_before_zero;
        bool won;
    };
    for (Case c : {Case{10, true}, Case{25, true}, Case{45, false}}) {
        SCOPED_TRACE(std::to_string(c.steps_before_zero) + " steps before zero");
        CalmSky sky;
        sky.clock->tiempo = 1;
        sky.clock->set_timer(0, 60);
        sky.run.step(60 - c.steps_before_zero - 1);
        sky.bearer->set_timer(1, jugador1j12::kLossDelay);  // as a drop does
        sky.bearer->set_sprite(jugador1j12::kOut);
        sky.run.step(80);
        EXPECT_EQ(sky.gl().ganar, c.won ? 1 : 0);
        EXPECT_EQ(sky.gl().perder, c.won ? 0 : 1);
    }
}

// He turns at x 1180 and x 100, and a press turns him at once, even in the step after such a turn;
// he then walks back out and turns again in the next step beyond the edge. Frozen, he stands.
TEST(Mission39Rain, HeTurnsAtTheEdgesAndAtOncePerPress) {
    CalmSky sky;
    jugador1j12& b = *sky.bearer;
    b.body().set_position(1178, b.y);
    b.direccion = 1;
    sky.run.step();
    EXPECT_NEAR(b.x, 1182, 0.01);
    EXPECT_EQ(b.direccion, 0) << "beyond 1180";
    sky.run.tap(640, 360);
    sky.run.step();
    EXPECT_EQ(sky.run.times_started("snd_click"), 1);
    EXPECT_NEAR(b.x, 1186, 0.01) << "the press turned him before he moved";
    EXPECT_EQ(b.direccion, 0) << "and he is still beyond the edge";
    EXPECT_EQ(b.xscale, 1);
    sky.run.step();
    EXPECT_NEAR(b.x, 1182, 0.01);
    EXPECT_EQ(b.xscale, -1);

    b.body().set_position(102, b.y);
    sky.run.step();
    EXPECT_EQ(b.direccion, 1) << "below 100";

    sky.gl().receso = 2;  // frozen, with no pause dialog to take the touches
    sky.run.step(2);
    const double x = b.x;
    sky.run.tap(640, 360);
    sky.run.step(5);
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.direccion, 1) << "a press while frozen does not turn him";
    EXPECT_EQ(b.anim_speed, 0);
}

// The score is the time survived, 10 - round(tiempo / 3), and the lamps show the step before.
TEST(Mission39Rain, TheScoreCountsTheSecondsSurvived) {
    CalmSky sky;
    for (auto [tiempo, score] : {std::pair{30, 0}, {29, 0}, {28, 1}, {16, 5}, {2, 9}, {1, 10}}) {
        SCOPED_TRACE("tiempo " + std::to_string(tiempo));
        sky.clock->tiempo = tiempo;
        sky.run.step();
        EXPECT_EQ(sky.gl().puntajej[39], score);
        const double before = sky.gl().puntajej[39];
        sky.clock->tiempo = 30;
        sky.run.step();
        EXPECT_EQ(sky.gl().puntajeparcial, before);
    }
}

// The first rain of play brings a flash at the screen's centre; a flash shows for three steps and
// then brings 20 drops. The thunder is heard only while play runs; the shower comes either way.
TEST(Mission39Rain, AFlashShowsThreeStepsThenBringsTwentyDrops) {
    {
        MissionRun run("room_juego39", 2);
        run.dismiss_briefing();
        const int made = run.steps_until(20, [&] { return !run.all("rayoj12").empty(); });
        ASSERT_GT(made, 0);
        EXPECT_EQ(run.first("rayoj12")->x, 640);
        EXPECT_EQ(run.first("rayoj12")->y, 360);
    }
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "in play");
        CalmSky sky;
        auto* flash = sky.run.game().create<rayoj12>(640, 300);
        if (frozen) sky.gl().receso = 2;  // frozen, with no pause dialog to take the touches
        sky.run.step(2);
        EXPECT_EQ(flash->rayo, 1);
        EXPECT_TRUE(sky.run.all("aguaj12").empty());
        sky.run.step();
        EXPECT_TRUE(sky.run.all("rayoj12").empty());
        const auto drops = sky.run.all("aguaj12");
        EXPECT_EQ(drops.size(), 20u);
        for (eng::Instance* d : drops) {
            EXPECT_GE(d->x, 0);
            EXPECT_LT(d->x, 1280);
            EXPECT_GE(d->y, -200);
            EXPECT_LT(d->y, 100);
        }
        EXPECT_EQ(sky.run.times_started("snd_truenoj12"), frozen ? 0 : 1);
    }
}

// Drops fall through one another and splash, silent, on the ground.
TEST(Mission39Rain, DropsFallThroughEachOtherAndSplashOnTheGround) {
    CalmSky sky;
    sky.bearer->body().set_position(1000, sky.bearer->y);
    for (double y : {300.0, 312.0, 324.0}) sky.run.game().create<aguaj12>(200, y);
    sky.bearer->direccion = 1;
    const int gone = sky.run.steps_until(400, [&] { return sky.run.all("aguaj12").empty(); });
    ASSERT_GT(gone, 0);
    EXPECT_EQ(sky.run.times_started("snd_aguaj1j12"), 0);
    EXPECT_EQ(sky.white_splashes(), 3 * aguaj12::kSplash) << "each reached the ground";
}

// The clouds bob only while play runs; a bat crossing the sky sends the next one in from the right,
// and one leaving while play is frozen cannot happen, for it does not move then.
TEST(Mission39Rain, TheCloudsBobAndTheBatsKeepComingWhilePlayRuns) {
    CalmSky sky;
    auto* clouds = sky.run.game().first<control_nube>();
    ASSERT_NE(clouds, nullptr);
    const double f = clouds->frame;
    sky.run.step(3);
    EXPECT_EQ(clouds->frame, f + 3);
    EXPECT_NEAR(clouds->bob(), 32 * std::sin((f + 3) / 4), 1e-9);

    for (eng::Instance* bat : sky.run.all("murcielago_vista")) bat->destroy();
    sky.run.step();
    const size_t bats = sky.run.all("murcielago_vista").size();
    sky.run.game().create<murcielago_vista>(-17, 150);
    sky.run.step();
    EXPECT_EQ(sky.run.all("murcielago_vista").size(), bats + 1) << "the old one went, a new one came";

    sky.gl().receso = 2;  // frozen, with no pause dialog to take the touches
    sky.run.step(2);
    const double cf = clouds->frame;
    auto* next = sky.run.game().first<murcielago_vista>();
    const double nx = next->x;
    sky.run.step(5);
    EXPECT_EQ(clouds->frame, cf);
    EXPECT_EQ(next->x, nx);
    EXPECT_EQ(next->anim_speed, 0);
}

}  // namespace
