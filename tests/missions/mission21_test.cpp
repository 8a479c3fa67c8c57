// Chips: the arrow turns while the red token rests and stops for a charge; the release shoots it
// that way; a token over the hole drops in within five steps, a blue one scoring and the red one
// losing; once the mission is decided no drop scores or loses again; knocks click once; and the
// rails and the felt keep every shot on the board and bring it to rest.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/types.h"
#include "missions/mission21/ficharoja.h"
#include "missions/mission21/fichazul.h"
#include "missions/mission21/huecoj21.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

MissionRun& start(MissionRun& run) {
    run.dismiss_briefing();
    return run;
}

ficharoja& red_of(MissionRun& run) {
    auto* r = static_cast<ficharoja*>(run.first("ficharoja"));
    EXPECT_NE(r, nullptr);
    return *r;
}

huecoj21& hole_of(MissionRun& run) {
    return *static_cast<huecoj21*>(run.first("huecoj21"));
}

// One blue token of the ring, moved to (x, y) and stopped there.
fichazul& blue_at(MissionRun& run, int which, double x, double y) {
    auto& blue = *run.game().all<fichazul>()[which];
    blue.body().set_position(x, y);
    blue.body().set_velocity(0, 0);
    return blue;
}

// Holds for `steps` and lets go.
void shoot(MissionRun& run, int steps) {
    run.press(640, 360);
    run.step(steps);
    run.release(640, 360);
    run.step();
}

}  // namespace

TEST(Mission21Chips, TheArrowTurnsAtRestAHoldStopsItAndChargesAndTheReleaseShootsThatWay) {
    MissionRun run("room_juego21", 1);
    start(run);
    ficharoja& red = red_of(run);
    const double turned = red.rotacion;
    run.step(10);
    EXPECT_NEAR(std::remainder(red.rotacion - turned, 360), 30, 1e-9) << "3 degrees a step";

    // Straight up, where nothing lies between the rails.
    red.rotacion = 90;
    run.press(640, 360);
    run.step(10);
    const double aim = red.rotacion;
    EXPECT_EQ(aim, 90) << "the press stops it at once";
    EXPECT_EQ(red.fuerza, 20) << "2 a held step";
    run.step(50);
    EXPECT_EQ(red.fuerza, ficharoja::kFullCharge) << "and no further than full";
    EXPECT_EQ(red.rotacion, aim) << "held, the arrow stays put";

    const double x0 = red.x, y0 = red.y;
    run.release(640, 360);
    run.step();
    EXPECT_EQ(red.fuerza, 0);
    EXPECT_NEAR(eng::point_direction(x0, y0, red.x, red.y), aim, 0.01)
        << "it leaves the way the arrow pointed";
    EXPECT_NEAR(red.speed(), ficharoja::kFullCharge / 6 - ficha_j21::kFeltBrake, 0.05)
        << "a full charge launches it at 1/6 of a unit a step per point";
    run.step(20);
    EXPECT_EQ(red.rotacion, aim) << "on the move, the arrow waits";
    for (int i = 0; i < 300 && red.speed() >= ficharoja::kAtRest; ++i) run.step();
    run.step(5);
    EXPECT_NE(red.rotacion, aim) << "at rest again, it turns";
}

// A release shoots only a charge, and a charge builds only while the token rests and play runs.
TEST(Mission21Chips, AReleaseWithoutAChargeDoesNotShoot) {
    struct Case {
        const char* what;
        bool rolling, frozen;
        int held;
    };
    const Case cases[] = {
        {"a tap within one step", false, false, 0},
        {"a hold while it still rolls", true, false, 20},
        {"a hold while play is frozen", false, true, 20},
    };
    for (const Case& c : cases) {
        MissionRun run("room_juego21", 1);
        start(run);
        ficharoja& red = red_of(run);
        if (c.frozen) run.globals().receso = 1;
        run.step(2);
        if (c.rolling) red.body().set_velocity(5, 0);  // past the whole hold, along the clear middle row
        run.press(640, 360);
        run.step(c.held);
        EXPECT_EQ(red.fuerza, 0) << c.what;
        const double speed = red.speed();
        run.release(640, 360);
        run.step();
        EXPECT_LE(red.speed(), speed) << c.what << ": nothing pushed it";
    }
}

// Whichever way a full charge goes, the rails keep the token on the felt and the felt stops it
// soon after, so that it may aim again.
TEST(Mission21Chips, EveryShotStaysOnTheFeltAndComesToRest) {
    MissionRun run("room_juego21", 1);
    start(run);
    for (fichazul* blue : run.game().all<fichazul>()) blue->destroy();
    hole_of(run).destroy();
    run.step();
    ficharoja& red = red_of(run);
    const eng::Rect felt{66, 52, 1054, 608};
    for (const double aim : {0.0, 37.0, 90.0, 152.0, 200.0, 271.0, 333.0}) {
        red.rotacion = aim;
        red.body().set_position(560, 330);
        red.body().set_velocity(0, 0);
        shoot(run, 50);
        int rolling = 1;
        for (; rolling < 400 && red.speed() >= ficharoja::kAtRest; ++rolling) {
            run.step();
            ASSERT_TRUE(felt.contains(red.x, red.y)) << "aimed " << aim << ": off the felt";
        }
        EXPECT_LT(rolling, 200) << "aimed " << aim << ": still rolling";
    }
}

TEST(Mission21Chips, ATokenOverTheHoleDropsInWithinFiveStepsBlueScoringRedLosing) {
    struct Case {
        bool red;
        const char* sound;
    };
    for (const Case c : {Case{false, "snd_recarga1j2"}, Case{true, "snd_error"}}) {
        MissionRun run("room_juego21", 1);
        start(run);
        const huecoj21& hole = hole_of(run);
        // Its centre just inside the mouth.
        ficha_j21& token =
            c.red ? static_cast<ficha_j21&>(red_of(run)) : blue_at(run, 0, hole.x + 40, hole.y);
        token.body().set_position(hole.x + 40, hole.y);
        token.body().set_velocity(0, 0);
        const int id = token.id();
        run.game().sounds().take_started();
        run.step();
        EXPECT_EQ(token.caer, 1) << (c.red ? "red" : "blue") << ": over the mouth, it drops";
        const int gone = run.steps_until(30, [&] { return run.game().find_id(id) == nullptr; });
        EXPECT_EQ(gone, 5) << (c.red ? "red" : "blue");
        const std::vector<std::string> heard = run.game().sounds().take_started();
        for (const char* sound : {"snd_fichacae", c.sound})
            EXPECT_EQ(std::count(heard.begin(), heard.end(), sound), 1) << sound;
        EXPECT_EQ(run.globals().puntajej[21], c.red ? 0 : 1);
        run.step();
        EXPECT_EQ(run.globals().puntajeparcial, c.red ? 0 : 1);
        EXPECT_EQ(run.globals().perder, c.red ? 1 : 0);
        EXPECT_EQ(run.globals().ganar, 0);
    }
}

// Blue tokens pushed in count while the red one still rolls, the tenth wins, and only as far as
// the hole's mouth reaches: a token beside it stays on the board.
TEST(Mission21Chips, TheTenthBlueTokenWinsWhileTheRedOneRollsOn) {
    MissionRun run("room_juego21", 1);
    start(run);
    ficharoja& red = red_of(run);
    const huecoj21& hole = hole_of(run);
    red.body().set_position(200, 560);
    red.body().set_velocity(8, 0);
    run.globals().puntajej[21] = 9;
    blue_at(run, 0, hole.x + huecoj21::kMouthRadius + 2, hole.y);
    fichazul& last = blue_at(run, 1, hole.x, hole.y - 45);
    const int id = last.id();
    run.step(8);
    EXPECT_EQ(run.game().find_id(id), nullptr);
    EXPECT_GT(red.speed(), ficharoja::kAtRest) << "the red token is still on its way";
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(run.globals().puntajej[21], 10);
    EXPECT_EQ(run.game().all<fichazul>()[0]->caer, 0) << "beside the mouth is not in it";
}

// Tokens still dropping when the mission is decided stay at the bottom of their drop: no second
// flag, no point after a loss.
TEST(Mission21Chips, OnceTheMissionIsDecidedNoDropScoresOrLosesAgain) {
    struct Case {
        const char* what;
        double score_before;
        int blue_later;  // steps after the red token's drop starts that the blue one's does
    };
    const Case cases[] = {
        {"the tenth blue token and the red one together", 9, 0},
        {"a blue token after the red one", 3, 3},
    };
    for (const Case& c : cases) {
        MissionRun run("room_juego21", 1);
        start(run);
        const huecoj21& hole = hole_of(run);
        run.globals().puntajej[21] = c.score_before;
        red_of(run).body().set_position(hole.x - 40, hole.y);
        if (c.blue_later > 0) run.step(c.blue_later);
        fichazul& blue = blue_at(run, 0, hole.x + 40, hole.y);
        run.step(60);
        const Globals& gl = run.globals();
        EXPECT_EQ(gl.ganar + gl.perder, 1) << c.what << ": one overlay, never both";
        EXPECT_EQ(gl.perder, 1) << c.what << ": the red token went in";
        EXPECT_EQ(gl.puntajej[21], c.score_before + (c.blue_later == 0 ? 1 : 0)) << c.what;
        if (c.blue_later > 0) {
            ASSERT_TRUE(blue.alive()) << c.what << ": it waits at the bottom of the hole";
            EXPECT_NEAR(blue.xscale, ficha_j21::kGoneAtScale, 1e-6) << c.what;
            EXPECT_EQ(blue.yscale, blue.xscale) << c.what;
        }
    }
}

// Two tokens at rest against each other click once, not in every step they touch, and again only
// after they have been apart.
TEST(Mission21Chips, KnockingTokensClickOnceUntilTheyHaveBeenApart) {
    MissionRun run("room_juego21", 1);
    start(run);
    // Away from the ring, whose tokens would keep the click from re-arming.
    blue_at(run, 0, 940, 560);
    fichazul& other = blue_at(run, 1, 983, 560);
    run.times_started("snd_fichaficha");
    run.step(30);
    EXPECT_EQ(run.times_started("snd_fichaficha"), 2) << "one click from each of the two";
    other.body().set_position(990, 120);
    other.body().set_velocity(0, 0);
    run.step(2);
    EXPECT_EQ(run.times_started("snd_fichaficha"), 0);
    other.body().set_position(983, 560);
    run.step(30);
    EXPECT_EQ(run.times_started("snd_fichaficha"), 2) << "apart, both click again";
}
