// Soccer: a bot that aims by the player's spin wins every seed inside the minute, a player who
// does nothing or taps at random loses to the clock, and the player, the ball, the goal and the
// opponents keep their rules at the edges.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/confetti.h"
#include "missions/mission03/jugador_obstaculo.h"
#include "missions/mission03/jugadorj1.h"
#include "missions/mission03/pelota.h"
#include "tests/missions/mission03_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

using mission03bot::kClockSteps;
// Inside the net, past the goal line.
constexpr double kInNetX = 1230, kInNetY = 326;

// The mission entered as from the hub, briefing closed, with the opponents moved to the far
// corners so that a scenario can set the ball and the player where it needs them.
class Soccer {
public:
    explicit Soccer(uint64_t seed = 1, bool clear_opponents = true)
        : run(std::make_unique<MissionRun>("room_juego3", seed)) {
        run->dismiss_briefing();
        if (clear_opponents)
            for (jugador_obstaculo* o : game().all<jugador_obstaculo>()) o->body().set_position(o->x, 600);
    }
    eng::Game& game() { return run->game(); }
    Globals& gl() { return run->globals(); }
    jugadorj1& player() { return *game().first<jugadorj1>(); }
    pelota& ball() { return *game().first<pelota>(); }

    void put(eng::Instance& i, double x, double y) {
        i.body().set_position(x, y);
        i.body().set_velocity(0, 0);
    }
    // Steps and counts the sounds that started meanwhile.
    std::map<std::string, int> step(int n) {
        game().sounds().take_started();
        std::map<std::string, int> heard;
        for (int k = 0; k < n; ++k) {
            run->step();
            for (const std::string& s : game().sounds().take_started()) ++heard[s];
        }
        return heard;
    }
    // Runs the player from (x, y) facing right until the ball has been struck.
    void run_at_ball_from(double x, double y) {
        put(player(), x, y);
        player().body().set_rotation(0);
        run->press(640, 360);
        for (int k = 0; k < 200 && std::hypot(ball().body().vx(), ball().body().vy()) < 0.5; ++k) run->step();
        run->release(640, 360);
    }

    std::unique_ptr<MissionRun> run;
};

double speed(const pelota& b) {
    return std::hypot(b.body().vx(), b.body().vy());
}

TEST(Mission3Soccer, BotWinsWithinTheMinuteOnEverySeed) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego3", seed);
        run.dismiss_briefing();
        mission03bot::SoccerBot bot;
        int steps = 0;
        run.play_until_end(kClockSteps, [&](MissionRun& r) {
            ++steps;
            bot(r);
        });
        EXPECT_EQ(run.globals().ganar, 1) << "seed " << seed << " scored " << run.globals().puntajej[3];
        EXPECT_EQ(run.globals().perder, 0) << "seed " << seed;
        std::printf("[ mission 3 ] seed %llu won in %.1f s\n", static_cast<unsigned long long>(seed),
                    steps / 60.0);
    }
}

TEST(Mission3Soccer, LeftAloneTheClockLosesOneSecondAfterItShowsZero) {
    MissionRun run("room_juego3", 1);
    run.dismiss_briefing();
    int steps = 0;
    run.play_until_end(kClockSteps, [&](MissionRun&) { ++steps; });
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_EQ(run.globals().puntajej[3], 0);
    // The clock's first counted second can be short after the briefing, never long.
    EXPECT_GT(steps, 60 * 60);
    EXPECT_LE(steps, 61 * 60);
}

TEST(Mission3Soccer, CarelessTouchesLoseToTheClock) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego3", seed);
        run.dismiss_briefing();
        run.play_until_end(kClockSteps, mission03bot::careless_touches(seed));
        EXPECT_EQ(run.globals().perder, 1) << "seed " << seed;
        EXPECT_EQ(run.globals().ganar, 0) << "seed " << seed;
    }
}

TEST(Mission3Player, StandingHeSpinsClockwiseHoldingHeRunsStraightAndLiftingStopsHimDead) {
    Soccer s;
    jugadorj1& p = s.player();
    s.put(p, 300, 200);
    p.body().set_rotation(0);
    s.step(1);
    EXPECT_NEAR(std::remainder(p.angle - (-4), 360), 0, 1e-3)
        << "a standing player turns 4 degrees clockwise a step";
    EXPECT_NEAR(p.x, 300, 1e-3);

    const double heading = p.angle;
    s.run->press(640, 360);
    s.step(40);
    EXPECT_NEAR(std::remainder(p.angle - heading, 360), 0, 1e-3) << "running, he keeps his heading";
    EXPECT_NEAR(std::remainder(eng::point_direction(300, 200, p.x, p.y) - heading, 360), 0, 0.1);
    EXPECT_GT(std::hypot(p.body().vx(), p.body().vy()), 6) << "within two thirds of a second he runs fast";
    EXPECT_GT(p.anim_speed, 0.25) << "his legs keep pace with his speed";

    const double x = p.x, y = p.y;
    s.run->release(640, 360);
    s.step(1);
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
    EXPECT_NEAR(std::remainder(p.angle - (heading - 4), 360), 0, 1e-3);
    EXPECT_EQ(p.anim_speed, 0);
    EXPECT_EQ(p.frame, 0);
}

TEST(Mission3Player, FrozenPlayHoldsHimWhereverTheFingerIs) {
    Soccer s;
    jugadorj1& p = s.player();
    s.put(p, 300, 200);
    s.gl().receso = 1;
    s.step(1);
    const double x = p.x, y = p.y, angle = p.angle;
    s.run->press(640, 360);
    const auto heard = s.step(60);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.angle, angle);
    EXPECT_EQ(p.anim_speed, 0);
    EXPECT_EQ(heard.count("snd_camina"), 0u);
}

TEST(Mission3Player, FootstepsSoundTwicePerStrideOnlyWhileHeRuns) {
    Soccer s;
    s.put(s.player(), 200, 500);
    s.player().body().set_rotation(0);
    EXPECT_EQ(s.step(60).count("snd_camina"), 0u) << "spinning in place is silent";
    s.player().body().set_rotation(0);
    s.run->press(640, 360);
    const int steps = s.step(60)["snd_camina"];
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 12);
}

TEST(Mission3Ball, APlayerTouchPushesTheBallStraightAwayFromHim) {
    // The ball set touching the standing player on several sides.
    for (double side : {0.0, 60.0, 135.0, 200.0, 290.0}) {
        Soccer s;
        s.put(s.player(), 600, 330);
        s.put(s.ball(), 600 + eng::lengthdir_x(37.5, side), 330 + eng::lengthdir_y(37.5, side));
        const auto heard = s.step(1);
        EXPECT_EQ(heard.count("snd_golpepelota"), 1u) << side;
        const double away = eng::point_direction(0, 0, s.ball().body().vx(), s.ball().body().vy());
        EXPECT_NEAR(std::remainder(away - side, 360), 0, 2) << side;
        EXPECT_GT(speed(s.ball()), 3) << side;
        EXPECT_LT(speed(s.ball()), 10) << side;
    }
}

TEST(Mission3Ball, ARunUpKickLiftsTheBallAndItLandsOnceWithASound) {
    Soccer s;
    s.put(s.ball(), 600, 330);
    s.run_at_ball_from(150, 330);
    EXPECT_GT(speed(s.ball()), pelota::kLiftSpeed);
    double highest = 1;
    std::map<std::string, int> heard;
    for (int k = 0; k < 60; ++k) {
        for (const auto& [name, n] : s.step(1)) heard[name] += n;
        highest = std::max(highest, s.ball().xscale);
    }
    EXPECT_GT(highest, 1.2);
    EXPECT_LE(highest, pelota::kMaxLift);
    EXPECT_EQ(s.ball().xscale, 1) << "back on the grass within a second";
    EXPECT_EQ(s.ball().xscale, s.ball().yscale);
    EXPECT_EQ(heard["snd_caepelota"], 1);
}

TEST(Mission3Ball, ASoftTouchKeepsItOnTheGrass) {
    Soccer s;
    s.put(s.ball(), 600, 330);
    s.run_at_ball_from(530, 330);
    const auto heard = s.step(60);
    EXPECT_EQ(s.ball().xscale, 1);
    EXPECT_EQ(heard.count("snd_caepelota"), 0u);
}

TEST(Mission3Ball, AStraightRunUpShotFromTheCentreScores) {
    Soccer s;
    s.put(s.ball(), 640, 326);
    s.run_at_ball_from(340, 326);
    s.step(150);
    EXPECT_EQ(s.gl().puntajej[3], 2) << "a full run at the ball sends it the length of the half";
}

TEST(Mission3Goal, AGoalScoresTwoOnceThrowsConfettiAndKicksOffNinetyStepsLater) {
    Soccer s;
    s.put(s.ball(), kInNetX, kInNetY);
    auto heard = s.step(1);
    EXPECT_EQ(s.gl().puntajej[3], 2);
    EXPECT_EQ(s.gl().puntajeparcial, 0) << "the lamps catch up on the player's next step";
    EXPECT_EQ(heard["snd_festejogol"], 1);
    EXPECT_EQ(s.game().first<DemoControl>()->particles->size(),
              pelota::kConfettiPoints * pelota::kConfettiEach);

    // Out of the net and back in before the kick-off: still one goal.
    s.put(s.ball(), 1150, kInNetY);
    s.step(2);
    s.put(s.ball(), kInNetX, kInNetY);
    s.step(87);
    EXPECT_EQ(s.gl().puntajej[3], 2);
    EXPECT_EQ(s.gl().puntajeparcial, 2);
    EXPECT_GT(s.ball().x, 1190) << "89 steps after the goal the ball still lies in the net";

    s.step(1);
    EXPECT_NEAR(s.ball().x, pelota::kKickOffX, 1e-3);
    EXPECT_GE(s.ball().y, pelota::kPitchTop);
    EXPECT_LT(s.ball().y, pelota::kPitchBottom);
    EXPECT_NEAR(speed(s.ball()), 0, 1e-6);
    EXPECT_NEAR(s.player().x, jugadorj1::kKickOffX, 1e-3);
    EXPECT_GE(s.player().y, pelota::kPitchTop);
    EXPECT_LT(s.player().y, pelota::kPitchBottom);
    EXPECT_NEAR(std::remainder(s.player().angle, 360), -4, 1e-3) << "facing the goal, then one step of spin";

    s.put(s.ball(), kInNetX, kInNetY);
    s.step(1);
    EXPECT_EQ(s.gl().puntajej[3], 4) << "after the kick-off a goal counts again";
}

TEST(Mission3Goal, TheFifthGoalWinsAndNoKickOffFollows) {
    Soccer s;
    s.gl().puntajej[3] = 8;
    s.put(s.ball(), kInNetX, kInNetY);
    s.step(2);
    EXPECT_EQ(s.gl().puntajej[3], 10);
    EXPECT_EQ(s.gl().ganar, 1);
    s.step(120);
    EXPECT_GT(s.ball().x, 1190) << "the ball stays in the net";
    EXPECT_EQ(s.gl().perder, 0);
}

TEST(Mission3Opponents, JumpAcrossThePitchEvery400StepsButNotWhilePlayIsFrozen) {
    Soccer s(3, false);
    auto opponents = s.game().all<jugador_obstaculo>();
    std::vector<double> xs, ys;
    for (auto* o : opponents) xs.push_back(o->x), ys.push_back(o->y);
    auto moved = [&] {
        bool any = false;
        for (size_t k = 0; k < opponents.size(); ++k) {
            EXPECT_EQ(opponents[k]->x, xs[k]);
            if (opponents[k]->y != ys[k]) any = true;
            EXPECT_GE(opponents[k]->y, pelota::kPitchTop);
            EXPECT_LT(opponents[k]->y, pelota::kPitchBottom);
            ys[k] = opponents[k]->y;
        }
        return any;
    };
    // Find the first jump, then the next comes 400 steps later with its whistle.
    int waited = 0;
    while (!moved() && waited < 400) s.step(1), ++waited;
    ASSERT_LT(waited, 400);
    auto heard = s.step(399);
    EXPECT_FALSE(moved());
    EXPECT_EQ(heard.count("snd_pip"), 0u);
    heard = s.step(1);
    EXPECT_TRUE(moved());
    EXPECT_EQ(heard["snd_pip"], int(opponents.size()));

    // A jump that falls in a pause is skipped, not made up afterwards.
    s.gl().receso = 1;
    s.step(399);
    s.step(2);
    s.gl().receso = 0;
    s.step(1);
    EXPECT_FALSE(moved());
    s.step(396);
    EXPECT_FALSE(moved());
    s.step(2);
    EXPECT_TRUE(moved());
}

// A ball that comes to rest against something sounds as it arrives, not in every step it stays.
TEST(Mission3Sounds, ABallRestingAgainstAPostOrAnOpponentSoundsOnce) {
    struct Case {
        const char* sound;
        double x, y;  // where the ball is set, just touching
    };
    const Case cases[] = {
        {"snd_palo", 1190 - 9 - 14 + 0.5, 226},  // beside the upper post
        {"snd_tap", 0, 0},                       // beside an opponent, placed below
    };
    for (const Case& c : cases) {
        Soccer s;
        double x = c.x, y = c.y;
        if (std::string(c.sound) == "snd_tap") {
            jugador_obstaculo* o = s.game().first<jugador_obstaculo>();
            o->body().set_position(700, 300);
            x = 700 - 24 - 14 + 0.5, y = 300;
        }
        s.put(s.ball(), x, y);
        const auto heard = s.step(120);
        EXPECT_EQ(heard.count(c.sound) ? heard.at(c.sound) : 0, 1) << c.sound;
        EXPECT_LT(speed(s.ball()), 0.5) << c.sound << ": the ball has come to rest";
    }
}

TEST(Mission3Sounds, TheFenceSoundsAgainOnlyOnceTheBallHasBeenClearOfIt) {
    Soccer s;
    s.put(s.ball(), 640, 20 + 14 - 0.5);
    EXPECT_EQ(s.step(60)["snd_bordespelota"], 1);
    s.put(s.ball(), 640, 20 + 14 + 5);
    s.step(2);
    s.put(s.ball(), 640, 20 + 14 - 0.5);
    EXPECT_EQ(s.step(10).count("snd_bordespelota"), 0u) << "5 units off the fence is not clear of it";
    s.put(s.ball(), 640, 100);
    s.step(2);
    s.put(s.ball(), 640, 20 + 14 - 0.5);
    EXPECT_EQ(s.step(10)["snd_bordespelota"], 1);
}

}  // namespace

// The two in-mission buttons sit in the pitch's top-right corner; the fence is cut there so that
// neither the player nor the ball can end up under them, where a finger meant for the game would
// pause it instead.
TEST(Mission3Pitch, TheFenceKeepsPlayOutOfTheButtonsCorner) {
    MissionRun run("room_juego3", 1);
    run.dismiss_briefing();
    const auto walled_off = [&](double px, double py) {
        const float s = float(run.game().physics().scale());
        for (eng::Instance* wall : run.all("solidoj1"))
            for (const b2Fixture* f = wall->body().raw()->GetFixtureList(); f; f = f->GetNext())
                if (f->TestPoint(b2Vec2(float(px) * s, float(py) * s))) return true;
        return false;
    };
    for (const char* kind : {"boton_restart", "boton_menu"}) {
        const eng::Rect box = run.first(kind)->bbox();
        // The button's corner nearest the pitch, with room for half the player beyond it.
        EXPECT_TRUE(walled_off(box.l, box.b)) << kind;
        EXPECT_TRUE(walled_off(box.l - 10, box.b + 10)) << kind;
    }
    EXPECT_FALSE(walled_off(900, 100)) << "the rest of the top of the pitch stays open";
}
