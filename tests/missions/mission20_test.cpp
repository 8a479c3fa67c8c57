// Fire: the bucket hangs a rope below the plane and is never flung off it; the motor pushes only
// while play runs; the plane comes round from the right edge as a new plane with a new bucket and
// the old bucket falls free, still good for water and fire; the fire dies down bucket by bucket
// and goes out, and the mission is won, with the fifth.
#include <cmath>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/rope_load.h"
#include "missions/mission20/aljibe_inf.h"
#include "missions/mission20/avion1j11_new_new.h"
#include "missions/mission20/fuegocasa.h"
#include "missions/mission20/tablaj11_new.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

avion1j11_new_new& plane_of(MissionRun& run) {
    return *static_cast<avion1j11_new_new*>(run.first("avion1j11_new_new"));
}
tablaj11_new& bucket_of(MissionRun& run) {
    return *static_cast<tablaj11_new*>(run.game().find_id(plane_of(run).tabla));
}
double rope_span(const eng::Instance& a, const eng::Instance& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
// The middle of what the bucket must touch, as the scene lays it out.
struct Spot {
    double x, y;
};
Spot middle_of(const eng::Instance& i) {
    const eng::Rect r = i.bbox();
    return {(r.l + r.r) / 2, (r.t + r.b) / 2};
}
// Holds a bucket there, still, for one step, its plane (if it has one) a rope above it.
void dip(MissionRun& run, tablaj11_new& bucket, Spot at, eng::Instance* plane = nullptr) {
    if (plane) {
        plane->body().set_position(at.x, at.y - kit::kRopeLength);
        plane->body().set_velocity(0, 0);
    }
    bucket.body().set_position(at.x, at.y - 16);  // its box hangs below the handle it is tied by
    bucket.body().set_velocity(0, 0);
    run.step();
}
Spot water(MissionRun& run) {
    return middle_of(*run.first("aljibe_inf"));
}
Spot fire(MissionRun& run) {
    return middle_of(*run.first("fuegocasa"));
}

TEST(Mission20, TheBucketHangsARopeBelowThePlaneAndStaysThere) {
    MissionRun run("room_juego20", 1);
    avion1j11_new_new& plane = plane_of(run);
    tablaj11_new& bucket = bucket_of(run);
    EXPECT_DOUBLE_EQ(bucket.y - plane.y, kit::kRopeLength);
    run.dismiss_briefing();
    for (int i = 0; i < 90; ++i) {
        run.step();
        ASSERT_LE(rope_span(plane, bucket), kit::kRopeLength + 1) << "step " << i;
        ASSERT_NEAR(bucket.x, plane.x, 8) << "step " << i << ": the bucket was flung aside";
    }
}

TEST(Mission20, TheMotorPushesOnlyWhilePlayRunsAndThePlaneNeverTurns) {
    MissionRun run("room_juego20", 2);
    run.dismiss_briefing();
    avion1j11_new_new& plane = plane_of(run);
    run.press(640, 360);
    run.step(40);
    EXPECT_EQ(plane.avanzando, 1);
    EXPECT_EQ(plane.caida, 0);
    EXPECT_GT(plane.body().vx(), 2) << "the push did not take it forward";
    EXPECT_LT(plane.body().vy(), 0) << "the push did not lift it";
    EXPECT_EQ(plane.body().rotation(), 0);
    const double vx = plane.body().vx(), vy = plane.body().vy();
    const size_t puffs = run.all("rastroavion").size();
    run.globals().receso = 1;
    run.step(40);
    EXPECT_LE(run.all("rastroavion").size(), puffs) << "a frozen plane left a trail";
    run.globals().receso = 0;
    run.release(640, 360);
    run.step();
    EXPECT_NEAR(plane.body().vx(), vx, 0.1) << "pushes piled up during the freeze";
    EXPECT_NEAR(plane.body().vy(), vy, 0.3);
    EXPECT_EQ(plane.avanzando, 0);
    EXPECT_EQ(plane.caida, 1);
}

// Out by the right edge it comes back by the left at its height, or at 480 from lower down, as a
// new plane flying on as the old one flew, with a new empty bucket a rope below; the old bucket,
// full or not, is left to fall free.
TEST(Mission20, ThePlaneComesRoundFromTheRightWithANewBucketAndTheOldOneFallsFree) {
    struct Case {
        const char* what;
        double y;
        double comes_back_at;
    } cases[] = {{"high", 300, 300}, {"low over the grass", 560, avion1j11_new_new::kLowestComeback}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun run("room_juego20", 3);
        run.dismiss_briefing();
        avion1j11_new_new* plane = &plane_of(run);
        const int old_plane = plane->id();
        tablaj11_new& old_bucket = bucket_of(run);
        old_bucket.lleno = 1;
        plane->caida = 1;
        plane->disparando = 1;
        plane->body().set_position(1400, c.y);
        old_bucket.body().set_position(1370, c.y + 50);
        plane->body().set_velocity(7, -1);
        old_bucket.body().set_velocity(7, -1);
        run.step();
        ASSERT_EQ(run.game().find_id(old_plane), nullptr) << "the plane did not come round";
        plane = &plane_of(run);
        EXPECT_NEAR(plane->x, 1400 + 7 - 1280, 1);
        EXPECT_NEAR(plane->y, c.comes_back_at, 1.5);
        EXPECT_NEAR(plane->body().vx(), 7, 0.2);
        EXPECT_EQ(plane->caida, 1);
        EXPECT_EQ(plane->disparando, 1);
        tablaj11_new& new_bucket = bucket_of(run);
        EXPECT_NE(new_bucket.id(), old_bucket.id());
        EXPECT_EQ(new_bucket.lleno, 0);
        EXPECT_NEAR(new_bucket.y - plane->y, kit::kRopeLength, 1.5);
        EXPECT_EQ(old_bucket.lleno, 1);
        const double old_x = old_bucket.x;
        run.step(40);
        EXPECT_TRUE(old_bucket.alive()) << "the untied bucket went with its plane";
        EXPECT_GT(old_bucket.x, old_x) << "it falls on the way it flew";
        for (int i = 0; i < 30; ++i) {
            run.step();
            ASSERT_LE(rope_span(*plane, new_bucket), kit::kRopeLength + 2) << "step " << i;
        }
    }
}

TEST(Mission20, AnUntiedBucketStillFillsAndPutsOutFire) {
    MissionRun run("room_juego20", 4);
    run.dismiss_briefing();
    avion1j11_new_new& plane = plane_of(run);
    tablaj11_new& bucket = bucket_of(run);
    plane.body().set_position(1400, 300);
    bucket.body().set_position(1400, 300 + kit::kRopeLength);
    plane.body().set_velocity(7, 0);
    run.step();
    ASSERT_TRUE(bucket.alive());
    ASSERT_NE(bucket_of(run).id(), bucket.id()) << "the plane did not come round";
    run.times_started("snd_splash");
    dip(run, bucket, water(run));
    EXPECT_EQ(bucket.lleno, 1);
    EXPECT_EQ(run.times_started("snd_splash"), 1);
    dip(run, bucket, fire(run));
    EXPECT_EQ(run.globals().puntajej[20], 1);
    EXPECT_EQ(bucket.lleno, 0);
}

// The score, its lamps and the fire's size bucket by bucket; at four the fire is at a fifth of its
// size and still takes a full bucket, which puts it out and wins.
TEST(Mission20, EachFullBucketShrinksTheFireAndTheFifthPutsItOut) {
    MissionRun run("room_juego20", 5);
    run.dismiss_briefing();
    avion1j11_new_new& plane = plane_of(run);
    tablaj11_new& bucket = bucket_of(run);
    const Spot blaze = fire(run);
    const int fire_id = run.first("fuegocasa")->id();
    // An empty bucket on the fire does nothing.
    dip(run, bucket, blaze, &plane);
    EXPECT_EQ(run.globals().puntajej[20], 0);
    const double sizes[] = {0.8, 0.6, 0.4, 0.2};
    for (int buckets = 1; buckets <= 5; ++buckets) {
        SCOPED_TRACE("bucket " + std::to_string(buckets));
        run.times_started("snd_apagar");
        dip(run, bucket, water(run), &plane);
        ASSERT_EQ(bucket.lleno, 1);
        run.step();
        EXPECT_EQ(int(bucket.frame), 1) << "a full bucket shows its water";
        const size_t drops = run.all("particulas_tiro").size();
        dip(run, bucket, blaze, &plane);
        EXPECT_EQ(run.globals().puntajej[20], buckets) << "the fire did not take the bucket";
        EXPECT_EQ(bucket.lleno, 0);
        EXPECT_EQ(run.all("particulas_tiro").size(), drops + tablaj11_new::kSplashDrops);
        // Still touching the fire, the emptied bucket counts no more.
        dip(run, bucket, blaze, &plane);
        EXPECT_EQ(run.globals().puntajej[20], buckets);
        EXPECT_EQ(run.times_started("snd_apagar"), 1);
        EXPECT_EQ(run.globals().puntajeparcial, 2 * buckets);
        if (buckets < 5) {
            const eng::Instance* f = run.game().find_id(fire_id);
            ASSERT_NE(f, nullptr);
            EXPECT_DOUBLE_EQ(f->xscale, sizes[buckets - 1]);
            EXPECT_DOUBLE_EQ(f->yscale, f->xscale);
            EXPECT_EQ(run.globals().ganar, 0);
        }
    }
    EXPECT_EQ(run.game().find_id(fire_id), nullptr) << "the fire is out";
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(run.globals().perder, 0);
}

// Let fall, the plane lands in the field instead of sinking out of the scene, and a hold takes it
// up again: the mission stays winnable until the clock runs out.
TEST(Mission20, ALandedPlaneTakesOffAgain) {
    MissionRun run("room_juego20", 2);
    run.dismiss_briefing();
    avion1j11_new_new& plane = plane_of(run);
    run.step(240);
    const double landed_at = plane.y;
    EXPECT_LT(landed_at, 628) << "it sank into the field";
    EXPECT_GT(landed_at, 540) << "it never came down";
    EXPECT_LT(std::abs(plane.body().vy()), 0.1) << "it is still falling";
    run.press(640, 360);
    run.step(60);
    EXPECT_LT(plane.y, landed_at - 50) << "the hold did not lift it off";
}

TEST(Mission20, WithNoPlaneLeftNoBucketStays) {
    MissionRun run("room_juego20", 1);
    run.dismiss_briefing();
    plane_of(run).destroy();
    run.step();
    EXPECT_TRUE(run.all("tablaj11_new").empty());
}

}  // namespace
