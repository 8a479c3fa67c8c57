// Frog: the hold stops and charges, the release leaps; a jump that ends off the logs sinks the frog
// and loses; a landing splashes once; the far bank is safe and always won; touches before the frog
// has found its log, and touches while play is frozen, change nothing they should not.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission10/ranasalta.h"
#include "missions/mission10/troncoj10.h"
#include "tests/missions/mission10_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

MissionRun& start(MissionRun& run) {
    run.dismiss_briefing();
    return run;
}

ranasalta& frog_of(MissionRun& run) {
    auto* f = static_cast<ranasalta*>(run.first("ranasalta"));
    EXPECT_NE(f, nullptr);
    return *f;
}

troncoj10& log_under(MissionRun& run, const ranasalta& frog) {
    return *run.game().nearest<troncoj10>(frog.x, frog.y);
}

// Turns the frog to face a drawing angle, as if it had turned there by itself.
void face(ranasalta& frog, double drawing_angle) {
    frog.body().set_rotation(-drawing_angle);
}

int count_started(MissionRun& run, const std::string& sound) {
    int n = 0;
    for (const std::string& s : run.game().sounds().take_started()) n += s == sound;
    return n;
}

// Holds for `steps` and lets go; then follows the frog until it is gone or has stood still for a
// while, and returns the last place it was seen.
struct Flight {
    double x, y;
    bool sank;
};
Flight charge_and_jump(MissionRun& run, ranasalta& frog, int steps) {
    run.press(640, 360);
    run.step(steps);
    run.release(640, 360);
    const int id = frog.id();
    double x = frog.x, y = frog.y;
    for (int i = 0, still = 0; i < 600 && still < 20; ++i) {
        run.step();
        eng::Instance* f = run.game().find_id(id);
        if (!f) return {x, y, true};
        still = (f->x == x && f->y == y) ? still + 1 : 0;
        x = f->x, y = f->y;
    }
    return {x, y, false};
}

}  // namespace

TEST(Mission10Frog, HoldStopsFrogAndLogAndChargesReleaseLeapsTheWayItFaces) {
    MissionRun run("room_juego10", 1);
    start(run);
    ranasalta& frog = frog_of(run);
    troncoj10& log = log_under(run, frog);
    const double frog_turned = frog.angle, log_turned = log.angle;
    run.step(10);
    EXPECT_NEAR(std::remainder(frog.angle - frog_turned, 360), -10, 0.01)
        << "it aims round, one degree a step";
    EXPECT_NEAR(std::remainder(log.angle - log_turned, 360), -10, 0.01) << "and its log turns as well";

    run.press(640, 360);
    run.step();
    const double aim = frog.angle, log_held = log.angle;
    run.step(34);
    EXPECT_NEAR(frog.angle, aim, 1e-6) << "held, the frog keeps its aim";
    EXPECT_NEAR(log.angle, log_held, 1e-6) << "and its log stops too";
    EXPECT_NEAR(frog.xscale, ranasalta::kFullSquash, 0.011) << "squashed to the full charge, and no further";
    EXPECT_NEAR(frog.fuerza, 0.3, 0.011);

    run.game().sounds().take_started();
    const double x0 = frog.x, y0 = frog.y;
    run.release(640, 360);
    run.step(5);
    EXPECT_EQ(count_started(run, "snd_lanzarj2"), 1);
    EXPECT_EQ(frog.lanzada, 1);
    EXPECT_GT(frog.xscale, 1.3) << "it looks bigger in the air";
    EXPECT_NEAR(eng::point_direction(x0, y0, frog.x, frog.y), std::fmod(aim + 360, 360), 0.5)
        << "it leaps the way it faced";
    EXPECT_NE(log.angle, log_held) << "the log it left turns again";
}

// A jump's length follows the charge, up to the full squash after 30 steps: further holding adds
// nothing. The frog is aimed at the open water behind it, where it flies unhindered.
TEST(Mission10Frog, ALongerChargeJumpsFurtherUpToTheFullSquash) {
    struct Case {
        int held;
        double shortest, longest;
    };
    const Case cases[] = {{10, 90, 140}, {20, 240, 290}, {30, 390, 440}, {50, 390, 440}};
    for (const Case& c : cases) {
        MissionRun run("room_juego10", 1);
        start(run);
        ranasalta& frog = frog_of(run);
        face(frog, 180);
        run.step();
        const double x0 = frog.x, y0 = frog.y;
        const Flight f = charge_and_jump(run, frog, c.held);
        const double length = std::hypot(f.x - x0, f.y - y0);
        EXPECT_GE(length, c.shortest) << "held " << c.held;
        EXPECT_LE(length, c.longest) << "held " << c.held;
        EXPECT_TRUE(f.sank) << "held " << c.held << ": it came down in the water";
    }
}

TEST(Mission10Frog, AReleaseWithoutAHoldDoesNotJump) {
    struct Case {
        const char* what;
        bool press_first;
    };
    for (const Case c : {Case{"a tap within one step", true}, Case{"a release alone", false}}) {
        MissionRun run("room_juego10", 1);
        start(run);
        ranasalta& frog = frog_of(run);
        run.game().sounds().take_started();
        const double x0 = frog.x, y0 = frog.y;
        if (c.press_first) run.press(640, 360);
        run.release(640, 360);
        run.step(30);
        EXPECT_EQ(count_started(run, "snd_lanzarj2"), 0) << c.what;
        EXPECT_EQ(frog.lanzada, 0) << c.what;
        EXPECT_EQ(frog.x, x0) << c.what;
        EXPECT_EQ(frog.y, y0) << c.what;
        EXPECT_EQ(run.globals().perder, 0) << c.what;
    }
}

TEST(Mission10Frog, AJumpThatEndsInOpenWaterSinksTheFrogAndLoses) {
    MissionRun run("room_juego10", 1);
    start(run);
    ranasalta& frog = frog_of(run);
    face(frog, 270);  // down the river, where no log floats within reach
    run.step();
    run.game().sounds().take_started();
    const Flight f = charge_and_jump(run, frog, 15);
    ASSERT_TRUE(f.sank);
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_EQ(run.first("ranasalta"), nullptr);
    EXPECT_EQ(count_started(run, "snd_splash"), 1);
    const auto foam = run.all("particulas");
    EXPECT_EQ(foam.size(), size_t(ranasalta::kSinkingSplash));
    std::set<std::string> looks;
    for (eng::Instance* p : foam) looks.insert(p->sprite->name);
    EXPECT_EQ(looks, (std::set<std::string>{"spr_espuma1_j10", "spr_espuma2_j10"}));
}

// The landing splash and its drip come once per landing, and a landing with the sound off is
// spent all the same, so it does not come back when the sound is switched on.
TEST(Mission10Frog, ALandingSplashesOnceWithSoundOnOrOff) {
    for (const int sound : {1, 0}) {
        MissionRun run("room_juego10", 1);
        start(run);
        run.globals().sonido = sound;
        ranasalta& frog = frog_of(run);
        const troncoj10& target = *run.game().nearest<troncoj10>(440, 530);
        face(frog, mission10bot::heading(frog.x, frog.y, target.x, target.y));
        const double charge = mission10bot::charge_for(std::hypot(target.x - frog.x, target.y - frog.y));
        run.step();
        run.game().sounds().take_started();
        run.press(640, 360);
        while (1 - frog.xscale < charge - 0.004) run.step();
        run.release(640, 360);
        std::set<int> splashes;
        int drips = 0;
        for (int i = 0; i < 150; ++i) {
            run.step();
            if (i == 100) run.globals().sonido = 1;
            for (eng::Instance* p : run.all("particulas")) splashes.insert(p->id());
            drips += count_started(run, "snd_gota");
        }
        ASSERT_TRUE(run.first("ranasalta")) << "sound " << sound << ": it landed";
        EXPECT_EQ(frog.x, target.x) << "sound " << sound << ": set onto the log";
        EXPECT_EQ(frog.y, target.y) << "sound " << sound;
        EXPECT_EQ(splashes.size(), size_t(ranasalta::kLandingSplash)) << "sound " << sound;
        EXPECT_EQ(drips, sound) << "sound " << sound;
        EXPECT_EQ(run.globals().perder, 0) << "sound " << sound;
    }
}

// However the frog is turned, a frog touching the bank stands past the line where its distance
// scores 10: reaching the bank wins. And there it never sinks, though no log is under it.
TEST(Mission10Frog, OnTheFarBankTheFrogHasWonAndNeverSinks) {
    for (const double turned : {0.0, 30.0, 45.0, 60.0, 90.0}) {
        MissionRun run("room_juego10", 1);
        start(run);
        ranasalta& frog = frog_of(run);
        const double shore = run.first("meta_j10")->bbox().l;
        face(frog, turned);
        frog.xscale = frog.yscale = 1.0125;  // as it comes out of a jump
        frog.body().set_position(shore - frog.bbox().width() / 2 + 1, 360);
        frog.body().set_velocity(3, 0);
        run.step();
        EXPECT_EQ(run.globals().puntajej[10], 10) << "turned " << turned;
        EXPECT_EQ(run.globals().ganar, 1) << "turned " << turned;
        EXPECT_EQ(frog.lleguealameta, 1) << "turned " << turned;
        frog.body().set_velocity(0, 0);
        run.step(120);
        EXPECT_TRUE(run.first("ranasalta")) << "turned " << turned << ": it stays on the bank";
        EXPECT_EQ(run.globals().perder, 0) << "turned " << turned;
    }
}

// A frog's first look for its log comes in its first step; a touch in the step it was made must
// find no log to hold still, rather than reach for one it has not found.
TEST(Mission10Frog, ATouchBeforeTheFrogHasFoundItsLogHoldsNoLog) {
    MissionRun run("room_juego10", 1);
    start(run);
    troncoj10& middle = *run.game().nearest<troncoj10>(690, 360);
    auto* newcomer = run.game().create<ranasalta>(middle.x, middle.y);
    run.press(640, 360);
    run.step();
    EXPECT_EQ(middle.quieto, 0) << "the new frog had not found its log yet";
    EXPECT_EQ(newcomer->mascerca, middle.id()) << "it finds it in its step";
    run.step();
    EXPECT_EQ(middle.quieto, 1) << "from then on a hold stops it";
    run.release(640, 360);
    run.step();
    EXPECT_EQ(middle.quieto, 0);
}

TEST(Mission10Frog, WhilePlayIsFrozenTheFrogNeitherAimsNorChargesNorJumps) {
    MissionRun run("room_juego10", 1);
    start(run);
    ranasalta& frog = frog_of(run);
    const troncoj10& log = log_under(run, frog);
    run.globals().receso = 1;
    run.step(2);
    const double aim = frog.angle, log_turned = log.angle;
    run.step(5);
    EXPECT_EQ(frog.angle, aim);
    EXPECT_NE(log.angle, log_turned) << "the logs float on, frozen or not";
    run.press(640, 360);
    run.step(40);
    EXPECT_EQ(frog.angle, aim);
    EXPECT_EQ(frog.xscale, 1) << "no charge while frozen";
    run.release(640, 360);
    run.step(10);
    EXPECT_EQ(frog.angle, aim);
    EXPECT_EQ(frog.lanzada, 0);
    run.globals().receso = 0;
    run.step(30);
    EXPECT_EQ(run.globals().perder, 0);
    EXPECT_NE(frog.angle, aim) << "play resumed, it aims round again";
}
