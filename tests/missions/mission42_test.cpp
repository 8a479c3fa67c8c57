// Basket: Larry throws from the right, the player heads the balls into the hoop on the left.
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission42/gordolanza.h"
#include "missions/mission42/pelota_basket.h"
#include "missions/mission42/player_42.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr int kMission = 42;

class Court {
public:
    explicit Court(uint64_t seed = 1) : run("room_juego42", seed) {
        run.dismiss_briefing();
        player = run.game().first<player_42>();
        larry = run.game().first<gordolanza>();
    }
    pelota_basket* ball() { return run.game().first<pelota_basket>(); }
    // Larry's ball, lifted out of his throw and put at (x, y) with the given speed.
    pelota_basket* ball_at(double x, double y, double vx, double vy) {
        run.steps_until(200, [&] { return ball() != nullptr; });
        pelota_basket* b = ball();
        b->body().set_position(x, y);
        b->body().set_velocity(vx, vy);
        b->body().set_angular_velocity(0);
        return b;
    }
    double score() { return run.globals().puntajej[kMission]; }

    MissionRun run;
    player_42* player = nullptr;
    gordolanza* larry = nullptr;
};

TEST(Mission42Player, StandsOnARailAndJumpsOnlyFromTheFloor) {
    Court c;
    ASSERT_NE(c.player, nullptr);
    EXPECT_EQ(c.player->juntasolido, 1);
    const double x = c.player->x, floor_y = c.player->y;
    EXPECT_EQ(c.player->frame, 0);
    c.run.tap(640, 360);
    c.run.step(10);
    EXPECT_LT(c.player->y, floor_y - 40) << "a press on the floor jumps";
    EXPECT_EQ(c.player->frame, 1) << "in the air";
    const double rising = c.player->y;
    c.run.tap(640, 360);  // a second press in the air gives nothing
    double top = rising;
    c.run.steps_until(60, [&] {
        top = std::min(top, c.player->y);
        return false;
    });
    EXPECT_LT(floor_y - top, 170) << "no second jump in the air";
    EXPECT_GT(floor_y - top, 90);
    EXPECT_NEAR(c.player->y, floor_y, 2) << "back on the floor";
    EXPECT_NEAR(c.player->x, x, 0.5) << "the rail holds him where he stood";
    EXPECT_EQ(c.player->frame, 0);
}

TEST(Mission42Larry, ThrowsWhenNoBallIsInPlayAtTheTwoSecondMarks) {
    Court c;
    c.run.times_started("snd_lanzarj2");
    // His first look may fall under the briefing, which throws nothing: the next one throws.
    const int first = c.run.steps_until(200, [&] { return c.ball() != nullptr; });
    EXPECT_GT(first, 0);
    EXPECT_LE(first, gordolanza::kLookEvery);
    EXPECT_EQ(c.run.times_started("snd_lanzarj2"), 1);
    pelota_basket* b = c.ball();
    EXPECT_LT(b->body().vx(), -8) << "thrown to the left";
    EXPECT_LT(b->body().vy(), -5) << "and up";
    // Held in the air where nothing ends it, the ball keeps Larry from throwing again.
    b->body().set_type(eng::BodyDef::Type::Static);
    c.run.step(gordolanza::kLookEvery * 2);
    EXPECT_EQ(c.run.all("pelota_basket").size(), 1u);
    const int id = b->id();
    b->destroy();
    const int next = c.run.steps_until(200, [&] { return c.ball() && c.ball()->id() != id; });
    EXPECT_GT(next, 0);
    EXPECT_LE(next, gordolanza::kLookEvery);
}

// Where a ball comes from decides whether the net counts it: only through the mouth first, and
// only once.
TEST(Mission42Hoop, TheNetCountsOnlyABallThatCameInThroughTheMouthAndOnlyOnce) {
    struct Case {
        std::string name;
        double y, vy;  // the ball is put over the hoop's middle
        bool again;    // lifted back above the mouth after its first fall
        double score;
    };
    const std::vector<Case> cases = {
        {"dropped in from above", 230, 0, false, 5},
        {"pushed up into the net from below", 385, -4.5, false, 0},
        {"dropped in twice", 230, 0, true, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Court c;
        c.run.times_started("snd_festejogol");
        pelota_basket* b = c.ball_at(186, k.y, 0, k.vy);
        const int id = b->id();
        c.run.step(30);
        if (k.again && c.ball() && c.ball()->id() == id) {
            b->body().set_position(186, 230);
            b->body().set_velocity(0, 0);
            c.run.step(30);
        }
        EXPECT_EQ(c.score(), k.score);
        EXPECT_EQ(c.run.times_started("snd_festejogol"), k.score > 0 ? 1 : 0);
        EXPECT_EQ(c.run.globals().puntajeparcial, k.score);
    }
}

TEST(Mission42Hoop, TwoBasketsWin) {
    Court c;
    for (int k = 0; k < 2; ++k) {
        pelota_basket* b = c.ball_at(186, 230, 0, 0);
        const int id = b->id();
        c.run.steps_until(300, [&] { return !c.ball() || c.ball()->id() != id; });
    }
    c.run.step();
    EXPECT_EQ(c.score(), 10);
    EXPECT_EQ(c.run.globals().ganar, 1);
    EXPECT_EQ(c.run.globals().perder, 0);
}

// Nothing counts hits on the rim or the board: a ball that could rest there would never fade and
// Larry would never throw again, so the rim's top is a point and the board rises past the screen.
TEST(Mission42Hoop, ABallCannotRestOnTheRim) {
    Court c;
    for (double dx : {0.5, 2.0, -3.0}) {
        SCOPED_TRACE(dx);
        pelota_basket* b = c.ball_at(258 + dx, 240, 0, 0);
        const int id = b->id();
        const int gone = c.run.steps_until(400, [&] { return !c.ball() || c.ball()->id() != id; });
        EXPECT_GT(gone, 0) << "the ball stayed in play";
    }
}

TEST(Mission42Ball, WearsOutOnTheFloorAndLeavesPastTheSides) {
    struct Case {
        std::string name;
        double x, y, vx, vy;
    };
    const std::vector<Case> cases = {
        {"bouncing on the floor", 800, 400, 0, 0},
        {"rolling off the left side", 40, 500, -6, 0},
        {"flying off the right side", 1250, 300, 8, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Court c;
        pelota_basket* b = c.ball_at(k.x, k.y, k.vx, k.vy);
        const int id = b->id();
        const int gone = c.run.steps_until(400, [&] { return !c.ball() || c.ball()->id() != id; });
        EXPECT_GT(gone, 0);
        EXPECT_EQ(c.score(), 0);
    }
}

TEST(Mission42Clock, FifteenSecondsWithoutTwoBasketsLose) {
    Court c;
    // The clock ticks by the scene's second, which the briefing has started: its first tick in play
    // comes within a second.
    c.run.steps_until(14 * 60, [&] { return c.run.ended(); });
    EXPECT_EQ(c.run.globals().perder, 0);
    c.run.steps_until(120, [&] { return c.run.ended(); });
    EXPECT_EQ(c.run.globals().perder, 1);
}

}  // namespace
