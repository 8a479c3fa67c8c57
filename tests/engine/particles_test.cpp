/*
 * Checks particles and ring effects, first by their numbers after a known count of updates and
 * then by the pixels they leave. emit() makes particles from a ParticleType and a seeded
 * generator, update() moves and ages them by one step, and draw() puts them on the canvas. The
 * drawing tests read the picture back with grab() and measure the ink in separate areas, so that
 * one effect cannot be taken for another.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render_fixture.h"

namespace rendertest {
namespace {

eng::ParticleType still_type(int life) {
    eng::ParticleType t;
    t.life_min = t.life_max = life;
    return t;
}

TEST(Particles, LiveTheirLifeInStepsAndThenGo) {
    eng::Random rng(3);
    eng::ParticleSystem sys;
    eng::ParticleType t = still_type(5);
    // Lives now spread from 5 to 8 steps, so four updates may kill nobody and eight must have
    // killed all.
    t.life_max = 8;
    sys.emit(t, 0, 0, 40, rng);
    ASSERT_EQ(sys.size(), 40);
    for (int i = 0; i < 4; ++i) sys.update(rng);
    EXPECT_EQ(sys.size(), 40) << "nobody dies before the shortest life";
    for (int i = 0; i < 4; ++i) sys.update(rng);
    EXPECT_EQ(sys.size(), 0) << "everybody is gone after the longest";
    sys.emit(t, 0, 0, 0, rng);
    sys.emit(t, 0, 0, -3, rng);
    EXPECT_EQ(sys.size(), 0);
}

TEST(Particles, GravityPullsThemDownAndSpeedNeverTurnsNegative) {
    eng::Random rng(3);
    eng::ParticleSystem sys;
    eng::ParticleType falling = still_type(100);
    falling.gravity = 0.5;  // pointing down by default
    sys.emit(falling, 100, 100, 1, rng);
    eng::ParticleType braking = still_type(100);
    braking.speed_min = braking.speed_max = 2;
    braking.speed_incr = -0.5;  // stops after four steps and must not reverse
    sys.emit(braking, 500, 100, 1, rng);
    eng::ParticleType blown = still_type(100);
    blown.gravity = 1;
    blown.gravity_dir = 0;  // a wind to the right
    sys.emit(blown, 900, 100, 1, rng);
    for (int i = 0; i < 10; ++i) sys.update(rng);
    const auto& p = sys.particles();
    // Gravity is added before the move: the speeds are 1, 2, up to 10, which sum to 55. Adding it
    // after the move would give 45.
    EXPECT_NEAR(p[2].x, 900 + 55, 1e-9);
    EXPECT_NEAR(p[2].y, 100, 1e-9);
    EXPECT_DOUBLE_EQ(p[0].x, 100);
    EXPECT_NEAR(p[0].y, 100 + 0.5 * (10 * 11 / 2), 1e-9);
    // The speed change comes after the move, so the first step still covers the full 2 units: 2 +
    // 1.5 + 1 + 0.5 = 5. From then on the speed stays at zero.
    EXPECT_NEAR(p[1].x, 500 + 2 + 1.5 + 1 + 0.5, 1e-9);
    EXPECT_NEAR(p[1].y, 100, 1e-9);
}

TEST(Particles, SameSeedGivesTheSamePathsAndTheTypeMayChangeMeanwhile) {
    auto run = [](uint64_t seed) {
        eng::Random rng(seed);
        eng::ParticleSystem sys;
        {
            // The type's life ends with this block, before the first update, so the particles must
            // carry what they need themselves.
            eng::ParticleType confetti = still_type(100);
            confetti.life_max = 360;
            confetti.size_min = 0.4;
            confetti.speed_min = 7, confetti.speed_max = 8, confetti.speed_incr = -0.3;
            confetti.dir_max = 360, confetti.dir_wiggle = 30;
            confetti.gravity = 0.5;
            confetti.orient_max = 360, confetti.orient_wiggle = 45;
            sys.emit(confetti, 640, -80, 16, rng);
            confetti.gravity = -5;  // a later change does not reach particles already in flight
        }
        for (int i = 0; i < 30; ++i) sys.update(rng);
        std::vector<double> out;
        for (const auto& p : sys.particles()) out.insert(out.end(), {p.x, p.y, p.orient});
        return out;
    };
    const auto a = run(11);
    EXPECT_EQ(a, run(11));
    EXPECT_NE(a, run(12));
    // The values come in threes of x, y and orient, so starting at 1 and going by 3 picks each y.
    // They were emitted at -80, and y grows downward.
    for (size_t k = 1; k < a.size(); k += 3) EXPECT_GT(a[k], -80) << "gravity down wins over the burst";
}

TEST(Particles, WiggleSwaysTheHeadingWithinItsAmplitude) {
    eng::Random rng(5);
    eng::ParticleSystem sys;
    eng::ParticleType t = still_type(200);
    t.speed_min = t.speed_max = 3;
    t.dir_wiggle = 20;
    sys.emit(t, 0, 0, 1, rng);
    double lowest = 360, highest = -360;
    for (int i = 0; i < 100; ++i) {
        sys.update(rng);
        double heading = sys.particles()[0].motion_dir;
        // Brings the upper half of the circle below zero, so 350 becomes -10 and the sway can be
        // measured around 0.
        if (heading > 180) heading -= 360;
        lowest = std::min(lowest, heading);
        highest = std::max(highest, heading);
    }
    EXPECT_LT(lowest, -15);
    EXPECT_GT(highest, 15);
    EXPECT_GE(lowest, -20.001);
    EXPECT_LE(highest, 20.001);
}

TEST_F(RenderTest, ParticlesDrawTheirSpriteTintedWhereTheyAre) {
    eng::Random rng(1);
    eng::ParticleSystem sys;
    eng::ParticleType t = still_type(10);
    t.sprite = &sprite("rtest_white");
    t.random_frame = true;
    t.color = eng::Color{0, 0, 255};
    sys.emit(t, 300, 200, 1, rng);
    // The first particle has already been emitted and keeps its sprite, so both kinds are drawn
    // from the one type.
    t.sprite = nullptr;  // a plain square
    t.size_min = t.size_max = 2;
    sys.emit(t, 900, 200, 1, rng);
    sys.draw(canvas());
    const Frame f = grab();
    const Ink blue = f.ink(200, 100, 400, 300);
    EXPECT_NEAR(blue.centre_x(), 300, 1);
    EXPECT_NEAR(blue.centre_y(), 200, 1);
    // Both edge columns belong to the ink, hence the added 1.
    EXPECT_EQ(blue.r - blue.l + 1, 32);
    // A random frame may come up in either of two shades, so two strengths of blue are accepted.
    EXPECT_TRUE(f.at(300, 200).near(kBlue) || f.at(300, 200).near({0, 0, 0x3f})) << f.at(300, 200);
    const Ink square = f.ink(800, 100, 1000, 300);
    EXPECT_NEAR(square.r - square.l + 1, 16, 1);
    EXPECT_NEAR(square.centre_x(), 900, 1);
}

TEST(Rings, GrowFadeAndGo) {
    eng::RingEffects rings;
    rings.add(100, 100, eng::RingEffects::Size::small);
    rings.add(300, 100, eng::RingEffects::Size::large);
    // Starting values outside the possible range let the first comparison pass.
    double last_radius = -1, last_alpha = 2;
    for (int step = 0; step < 19; ++step) {
        rings.update();
        ASSERT_EQ(rings.size(), 2) << "step " << step;
        const auto& large = rings.rings()[1];
        EXPECT_GT(large.radius(), last_radius);
        EXPECT_LT(large.alpha(), last_alpha);
        EXPECT_LT(rings.rings()[0].radius(), large.radius());
        last_radius = large.radius();
        last_alpha = large.alpha();
    }
    EXPECT_NEAR(last_radius, 128, 2);
    // The ring is read after 19 updates, the last ones at which it still exists; the twentieth
    // removes it.
    EXPECT_NEAR(rings.rings()[0].radius(), 48, 1);
    EXPECT_LT(last_alpha, 0.1);
    rings.update();
    EXPECT_EQ(rings.size(), 0);
}

TEST_F(RenderTest, RingsAreDrawnAsWhiteOutlines) {
    eng::RingEffects rings;
    rings.add(640, 360, eng::RingEffects::Size::large);
    for (int i = 0; i < 5; ++i) rings.update();
    const auto& ring = rings.rings()[0];
    rings.draw(canvas());
    const Frame f = grab();
    const int r = int(std::lround(ring.radius()));
    // One point on each side shows a round outline and not a bar. The colour must be grey, with
    // equal channels, and is allowed to be dimmer than white because the ring has begun to fade.
    for (auto [dx, dy] : {std::pair{r, 0}, std::pair{-r, 0}, std::pair{0, r}, std::pair{0, -r}}) {
        const Rgb c = f.at(640 + dx, 360 + dy);
        EXPECT_TRUE(c.r == c.g && c.g == c.b && c.r > 100) << c;
    }
    EXPECT_TRUE(f.at(640, 360).dark()) << "hollow";
    EXPECT_TRUE(f.at(640 + r + 10, 360).dark());
}

}  // namespace
}  // namespace rendertest
