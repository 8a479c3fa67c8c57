// Platforms: the runner turns at walls without sticking, jumps only from the ground, the ledges
// show their numbers as he lands (a lower one lowers the score), the spring throws him left and
// the door wins.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission41/bouncer_41.h"
#include "missions/mission41/plataforma_41.h"
#include "missions/mission41/player_41.h"
#include "missions/mission41/puerta_41.h"
#include "tests/missions/mission41_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

// Plays the mission 41 scene by placing the runner's physics body where a situation is about to
// happen, stepping the run, and reading his position, his direccion, the sounds and the globals.
// Positions are taken from the bounding boxes of the ledges, walls, spring and door, so the tests
// follow the scene's layout. The briefing has to be dismissed before the runner is placed, and
// each test builds its own MissionRun.
constexpr const char* kScene = "room_juego41";

player_41* runner_of(MissionRun& run) {
    return static_cast<player_41*>(run.first("player_41"));
}

std::vector<plataforma_41*> ledges_of(MissionRun& run) {
    // The order of this list matters: the landing table below picks ledges by their index in it.
    return run.game().all<plataforma_41>();
}

// Puts the runner just above `ledge`, `dx` in from its left edge, falling onto it and running right.
void drop_onto(MissionRun& run, const eng::Instance& ledge, double dx = 40) {
    player_41* runner = runner_of(run);
    const eng::Rect him = runner->bbox();
    // him.b - runner->y is how far his feet lie below his origin, so his feet end up 8 above the
    // ledge. With a top of 400 and feet 30 below the origin, y becomes 362 and the feet 392.
    runner->body().set_position(ledge.bbox().l + dx, ledge.bbox().t - (him.b - runner->y) - 8);
    // Clears the speed left from whatever he was doing, so each drop starts from rest.
    runner->body().set_velocity(0, 0);
    runner->direccion = 1;
}

// Steps the run and counts the landing puffs that went off meanwhile, by their thud.
int puffs_over(MissionRun& run, int steps) {
    int puffs = 0;
    // Throws away earlier sounds, so a thud from before the call is not counted.
    run.game().sounds().take_started();
    for (int i = 0; i < steps; ++i) {
        run.step();
        for (const std::string& s : run.game().sounds().take_started()) puffs += s == "snd_golpesuelo";
    }
    return puffs;
}

TEST(Mission41Platforms, TheLedgesCarryTheirNumbersAndALowerLandingLowersTheScore) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    std::vector<double> numbers;
    for (const plataforma_41* ledge : ledges_of(run)) numbers.push_back(ledge->puntaje);
    // Also guards the table below: if the ledges came in another order, its indexes would point at
    // the wrong ones.
    ASSERT_EQ(numbers, (std::vector<double>{2, 3, 1, 1, 1, 1, 1, 4, 5, 5, 6, 7, 8, 9}));

    // A table of landings one after the other: the score follows the ledge, down as well as up.
    struct Landing {
        int ledge;
        double score;
    };
    for (const Landing& l : {Landing{8, 5}, Landing{3, 1}, Landing{12, 8}, Landing{0, 2}}) {
        SCOPED_TRACE("ledge " + std::to_string(l.ledge));
        drop_onto(run, *ledges_of(run)[l.ledge], 8);
        EXPECT_EQ(puffs_over(run, 12), 1) << "a landing puffs";
        // The score is set to the ledge's number, not added up: the four landings give 5, 1, 8, 2,
        // where a sum would give 5, 6, 14, 16.
        EXPECT_EQ(run.globals().puntajej[41], l.score);
        EXPECT_EQ(run.globals().puntajeparcial, l.score);
        EXPECT_EQ(puffs_over(run, 40), 0) << "running on across the row's seams is no landing";
    }
    run.step(20);
    EXPECT_EQ(run.globals().perder, 0);
    EXPECT_EQ(run.globals().ganar, 0);
}

TEST(Mission41Platforms, AWallTurnsHimBackAndHeRunsClearOfIt) {
    for (const double toward : {1.0, 0.0}) {
        SCOPED_TRACE(toward == 1 ? "running right" : "running left");
        MissionRun run(kScene, 2);
        run.dismiss_briefing();
        player_41* runner = runner_of(run);
        // On the ground, a few strides short of the wall he runs at.
        const std::vector<eng::Instance*> walls = run.all("muro_41");
        ASSERT_EQ(walls.size(), 2u);
        // The inner faces are found by comparing both walls, so it does not matter which one the
        // scene lists first.
        const double left = std::min(walls[0]->bbox().r, walls[1]->bbox().r);
        const double right = std::max(walls[0]->bbox().l, walls[1]->bbox().l);
        const double start = toward == 1 ? right - 40 : left + 40;
        runner->body().set_position(start, runner->y);
        runner->direccion = toward;
        run.step(60);
        // direccion is 1 for right and 0 for left, so 1 - toward is the opposite way.
        EXPECT_EQ(runner->direccion, 1 - toward);
        // He starts 40 from the wall's face, so a runner stuck there could not be 60 away from his
        // start.
        EXPECT_GT(std::abs(runner->x - start), 60) << "he stuck at the wall";
    }
}

TEST(Mission41Platforms, APressJumpsOnlyFromTheGround) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    player_41* runner = runner_of(run);
    run.step(5);
    const double ground_y = runner->y;
    run.tap(640, 400);
    run.step(10);
    EXPECT_LT(runner->y, ground_y - 50) << "a press on the ground jumps";
    EXPECT_EQ(runner->sprite->name, "spr_jump_41");
    const double vy = runner->body().vy();
    run.tap(640, 400);
    run.step();
    // The tolerance of 1 leaves room for the change gravity makes in one step, but not for a fresh
    // jump.
    EXPECT_NEAR(runner->body().vy(), vy, 1) << "a press in the air does nothing";
    run.step(60);
    EXPECT_NEAR(runner->y, ground_y, 1) << "he comes back down to the ground";
    EXPECT_EQ(runner->sprite->name, "spr_run_41");
}

TEST(Mission41Platforms, TheSpringThrowsHimUpAndLeftWhicheverWayHeRan) {
    for (const double facing : {1.0, 0.0}) {
        SCOPED_TRACE(facing == 1 ? "running right" : "running left");
        MissionRun run(kScene, 4);
        run.dismiss_briefing();
        auto* spring = static_cast<bouncer_41*>(run.first("bouncer_41"));
        player_41* runner = runner_of(run);
        runner->body().set_position(spring->x, spring->bbox().t - 30);
        runner->body().set_velocity(0, 0);
        runner->direccion = facing;
        // Taken before stepping, as the throw is measured from where he was dropped.
        const double x0 = runner->x, y0 = runner->y;
        run.step(12);
        EXPECT_EQ(spring->puedesaltar, 0);
        EXPECT_LT(runner->y, y0 - 80) << "thrown up";
        EXPECT_LT(runner->x, x0) << "thrown left";
        // The case that starts with 1 shows that the spring itself turns him.
        EXPECT_EQ(runner->direccion, 0) << "and running left afterwards";
        run.step(60);
        EXPECT_EQ(spring->puedesaltar, 1) << "wound again a second later";
    }
}

TEST(Mission41Platforms, TheDoorWinsAtTen) {
    MissionRun run(kScene, 5);
    run.dismiss_briefing();
    const eng::Instance* door = run.first("puerta_41");
    player_41* runner = runner_of(run);
    // Set to the right of the door and facing left, he runs into it without a tap.
    runner->body().set_position(door->x + 60, door->bbox().b - 40);
    runner->direccion = 0;
    // steps_until gives -1 when the condition never holds, so a positive result means he won
    // within 120 steps.
    EXPECT_GT(run.steps_until(120, [&] { return run.globals().ganar == 1; }), 0);
    run.step();
    // The highest ledge carries 9, so the tenth point can come only from the door.
    EXPECT_EQ(run.globals().puntajej[41], 10);
    EXPECT_EQ(run.globals().puntajeparcial, 10) << "the lamps show it while the overlay comes down";
    EXPECT_EQ(run.globals().perder, 0);
}

}  // namespace
