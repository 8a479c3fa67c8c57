// Ping-pong: presses step the paddle round its four places; the ball keeps to its diagonals and
// speeds up only in play; it breaks a board it touches, bounces off the paddle and the rim, and is
// lost off the open side.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission13/esferaj6.h"
#include "missions/mission13/tablaroja.h"
#include "missions/mission13/tablas_pong.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

// A run in play with the boards cleared away, unless a test puts one back, so the ball flies a
// test's own path.
class PingPong {
public:
    explicit PingPong(bool keep_boards = false) : run("room_juego13", 1) {
        run.dismiss_briefing();
        ball = static_cast<esferaj6*>(run.first("esferaj6"));
        paddle = static_cast<tablaroja*>(run.first("tablaroja"));
        if (!keep_boards)
            for (eng::Instance* b : run.all("tablas_pong")) b->destroy();
        run.step();
        run.game().sounds().take_started();
    }
    // Sends the ball from (x, y) with the given signs, at its present speed.
    void serve(double x, double y, double sx, double sy) {
        ball->body().set_position(x, y);
        ball->body().set_velocity(sx * ball->velocidad, sy * ball->velocidad);
    }
    double heading_x() const { return ball->body().vx() < 0 ? -1 : 1; }

    MissionRun run;
    esferaj6* ball = nullptr;
    tablaroja* paddle = nullptr;
};

TEST(Mission13PingPong, EachPressStepsThePaddleOnePlaceTurningAtBothEnds) {
    PingPong p;
    const std::vector<double> heights = {251, 398, 545, 398, 251, 104, 251, 398, 545, 398};
    EXPECT_NEAR(p.paddle->y, 104, 1e-3) << "it starts at the top";
    for (size_t i = 0; i < heights.size(); ++i) {
        p.run.tap(640, 360);
        p.run.step();
        EXPECT_NEAR(p.paddle->y, heights[i], 1e-3) << "press " << i + 1;
        EXPECT_EQ(p.run.times_started("snd_obst1"), 1) << "press " << i + 1;
    }
    // Held or released, only presses move it.
    p.run.press(640, 360);
    p.run.step(20);
    p.run.release(640, 360);
    p.run.step();
    EXPECT_NEAR(p.paddle->y, 251, 1e-3);
}

TEST(Mission13PingPong, WhilePlayIsFrozenPressesMoveNothingAndTheBallWaits) {
    PingPong p;
    p.serve(600, 300, 1, 1);
    p.run.step();
    p.run.globals().receso = 1;
    p.run.step(2);
    const double x = p.ball->x, y = p.ball->y, speed = p.ball->velocidad;
    p.run.game().sounds().take_started();
    p.run.tap(640, 360);
    p.run.step(30);
    EXPECT_NEAR(p.paddle->y, 104, 1e-3);
    EXPECT_EQ(p.run.times_started("snd_obst1"), 0);
    EXPECT_EQ(p.ball->x, x);
    EXPECT_EQ(p.ball->y, y);
    EXPECT_EQ(p.ball->velocidad, speed) << "no speeding up while frozen";
    p.run.globals().receso = 0;
    p.run.step(10);
    EXPECT_NE(p.ball->x, x) << "play resumed, it flies on";
}

// It keeps to 45 degrees at a speed that grows by 0.01 every step of play, whatever it bounced off.
TEST(Mission13PingPong, TheBallFliesOnDiagonalsAtASpeedGrowingEveryStep) {
    PingPong p;
    p.serve(600, 300, 1, -1);
    p.run.step();
    const double start_speed = p.ball->velocidad;
    for (int i = 0; i < 240; ++i) {
        p.run.step();
        EXPECT_NEAR(std::abs(p.ball->body().vx()), p.ball->velocidad - esferaj6::kSpeedUp, 1e-3)
            << "step " << i;
        EXPECT_NEAR(std::abs(p.ball->body().vy()), p.ball->velocidad - esferaj6::kSpeedUp, 1e-3)
            << "step " << i;
    }
    EXPECT_NEAR(p.ball->velocidad, start_speed + 240 * esferaj6::kSpeedUp, 1e-9);
    EXPECT_EQ(p.run.globals().perder, 0) << "the rim and the far end keep it on the table";
}

TEST(Mission13PingPong, ABoardTheBallTouchesBreaksOnceIntoItsOwnPaintAndWoodAndTurnsTheBall) {
    PingPong p;
    // A board of each colour, the ball sent straight at its face from the paddle's side.
    for (int colour = 0; colour < tablas_pong::kColours; ++colour) {
        auto* board = p.run.game().create<tablas_pong>(700, 330);
        board->frame = colour;
        p.serve(600, 300, 1, 1);
        const double before = p.run.globals().puntajej[13];
        const int id = board->id();
        const int hit = p.run.steps_until(120, [&] { return p.run.game().find_id(id) == nullptr; });
        ASSERT_GT(hit, 0) << "colour " << colour;
        EXPECT_EQ(p.run.globals().puntajej[13], before + 1) << "colour " << colour;
        EXPECT_EQ(p.run.times_started("snd_gota"), 1) << "colour " << colour;
        EXPECT_EQ(p.heading_x(), -1) << "colour " << colour << ": it comes back off the board";
        std::set<std::string> looks;
        for (eng::Instance* chip : p.run.all("particulasmaslentas")) looks.insert(chip->sprite->name);
        EXPECT_EQ(p.run.all("particulasmaslentas").size(), size_t(tablas_pong::kChips))
            << "colour " << colour;
        const std::string paint[] = {"spr_pedazo_naranja_j13", "spr_pedazo_amarillo_j13",
                                     "spr_pedazo_verde_j13", "spr_pedazo_violeta_j13"};
        EXPECT_EQ(looks, (std::set<std::string>{paint[colour], "spr_astilla1", "spr_astilla2"}))
            << "colour " << colour;
        p.run.step(60);  // the chips fade away
        EXPECT_TRUE(p.run.all("particulasmaslentas").empty());
    }
    EXPECT_EQ(p.run.globals().puntajej[13], 4);
    EXPECT_EQ(p.run.globals().puntajeparcial, 4) << "the lamps show the boards broken";
}

// Off the paddle and off the rim it bounces with a small ring and its own sound, once a bounce; off
// the open side it is lost.
TEST(Mission13PingPong, BouncesRingAndSoundOnceAndTheOpenSideLoses) {
    struct Case {
        const char* what;
        double x, y, sx, sy;
        const char* sound;
    };
    const Case cases[] = {
        {"the paddle", 200, 180, -1, -1, "snd_golpepelota"},
        {"the rim above", 500, 90, 1, -1, "snd_click"},
        {"the rim below", 500, 560, 1, 1, "snd_click"},
        {"the far end", 1020, 300, 1, 1, "snd_click"},
    };
    for (const Case& c : cases) {
        PingPong p;
        p.serve(c.x, c.y, c.sx, c.sy);
        p.run.game().rings().clear();
        int sounds = 0, rings = 0;
        for (int i = 0; i < 25; ++i) {
            p.run.step();
            sounds += p.run.times_started(c.sound);
            rings = std::max(rings, p.run.game().rings().size());
        }
        EXPECT_EQ(sounds, 1) << c.what;
        EXPECT_EQ(rings, 1) << c.what;
        EXPECT_EQ(p.run.globals().perder, 0) << c.what;
    }
    PingPong p;
    p.serve(200, 500, -1, 1);  // the paddle stands at the top
    EXPECT_GT(p.run.steps_until(120, [&] { return p.run.globals().perder == 1; }), 0);
    EXPECT_EQ(p.run.globals().ganar, 0);
}

}  // namespace
