// What the kit draws or moves for a mission: the view shake, the power bar and the shadow's fade.
#include <cmath>
#include <limits>

#include "assets/palette.h"
#include "kit/power_bar.h"
#include "kit/shadow.h"
#include "kit/view_shake.h"
#include "tests/frame_pixels.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// Length and strength are the two numbers given to start: three steps of shaking, at most 5 units
// off rest on either axis. The fourth step is the one that restores the view and ends the shake.
TEST_F(KitTest, AShakeMovesTheViewAboutItsRestAndPutsItBackExactly) {
    g.view.x = 100, g.view.y = 50;
    kit::ViewShake quake;
    quake.start(g, 3, 5);
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        quake.step(g);
        EXPECT_LE(std::abs(g.view.x - 100), 5);
        EXPECT_LE(std::abs(g.view.y - 50), 5);
        // One displaced step out of the three is enough, so a step whose offset happens to be zero
        // does not fail the test.
        moved |= g.view.x != 100 || g.view.y != 50;
        EXPECT_TRUE(quake.shaking());
    }
    EXPECT_TRUE(moved);
    quake.step(g);
    EXPECT_EQ(g.view.x, 100);
    EXPECT_EQ(g.view.y, 50);
    EXPECT_FALSE(quake.shaking());
    quake.step(g);
    EXPECT_EQ(g.view.x, 100) << "idle, it leaves the view alone";

    // Started again mid-shake, it keeps the true rest place; an endless one runs until stopped.
    quake.start(g, 2, 5);
    quake.step(g);
    // The view may be off its rest when this second start comes. If start took that place as the
    // new rest, stop would not land on 100, 50. A length of -1 is the endless shake, still going
    // after 100 steps.
    quake.start(g, -1, 8);
    for (int i = 0; i < 100; ++i) quake.step(g);
    EXPECT_TRUE(quake.shaking());
    quake.stop(g);
    EXPECT_EQ(g.view.x, 100);
    EXPECT_EQ(g.view.y, 50);
}

TEST(PowerBar, FillsWithTheStrengthWithinItsTrough) {
    struct Case {
        double strength, full, share;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The share is clamped to 0..1: -3 of 10 gives 0 and 40 of 10 gives 1. A strength that is not
    // a number, or a full mark of 0, must give an empty bar and not a broken width.
    for (const Case c : {Case{-3, 10, 0}, Case{0, 10, 0}, Case{2.5, 10, 0.25}, Case{10, 10, 1},
                         Case{40, 10, 1}, Case{nan, 10, 0}, Case{5, 0, 0}})
        EXPECT_EQ(kit::PowerBar::share(c.strength, c.full), c.share) << c.strength << " of " << c.full;

    // The trough is inset by 3 on each side, so 100..406 leaves 103..403, 300 units to fill; 5 of
    // 10 takes 150 of them from the left.
    const kit::PowerBar across({100, 600, 406, 630});
    const eng::Rect half = across.filled(5, 10);
    EXPECT_EQ(half.l, 103);
    EXPECT_EQ(half.r, 103 + 150);
    EXPECT_EQ(half.t, 603);
    EXPECT_EQ(half.b, 627);
    // Upward, the bottom edge stays at 403 and the top rises: 1 of 4 takes 75 of the 300 units,
    // and the width stays that of the trough.
    const kit::PowerBar up({20, 100, 50, 406}, kit::PowerBar::Fills::upward);
    const eng::Rect quarter = up.filled(1, 4);
    EXPECT_EQ(quarter.b, 403);
    EXPECT_EQ(quarter.t, 403 - 75);
    EXPECT_EQ(quarter.l, 23);
    EXPECT_EQ(quarter.r, 47);
}

struct gauge : eng::Instance {
    double fuerza = 0;
    kit::PowerBar bar{{100, 600, 406, 630}};
    void draw_screen(eng::Canvas& c) override { bar.draw(c, fuerza, 10); }
};

TEST_F(KitTest, APowerBarDrawsItsFillGoldThenRedWhenNearlyFull) {
    g.kinds().add<gauge>("gauge");
    auto* bar = g.create<gauge>(0, 0);
    scenariotest::FramePixels frame;
    auto is = [](scenariotest::Rgb p, eng::Color c) { return p.r == c.r && p.g == c.g && p.b == c.b; };
    // Half strength fills up to x = 253, so 200 lies inside the fill and 300 outside it; 101 lies
    // in the 3-unit border.
    bar->fuerza = 5;
    frame.draw(g);
    EXPECT_TRUE(is(frame.at(101, 615), palette::ink)) << "the outline";
    EXPECT_TRUE(is(frame.at(200, 615), palette::gold)) << "the filled half";
    EXPECT_TRUE(is(frame.at(300, 615), palette::panel)) << "the empty half";
    // At 9 of 10 the fill reaches x = 373, so the point that showed the empty trough is now
    // covered, and in red.
    bar->fuerza = 9;
    frame.draw(g);
    EXPECT_TRUE(is(frame.at(300, 615), palette::red));
}

TEST(Shadow, FadesFromFarToNearAsItsOwnerComesDown) {
    struct Case {
        double height, nearness;
    };
    // Nearness falls in a straight line from the ground to the limit of 600: at 150 it is 1 - 150
    // / 600 = 0.75. Below the ground it stays 1, above the limit 0.
    for (const Case c : {Case{-20, 1}, Case{0, 1}, Case{150, 0.75}, Case{600, 0}, Case{900, 0}})
        EXPECT_DOUBLE_EQ(kit::nearness(c.height, 600), c.nearness) << "height " << c.height;

    const kit::ShadowFade fade{.far_scale = 0.5, .near_scale = 1, .far_alpha = 0.1, .near_alpha = 0.5};
    const kit::Shadow base{.sprite = "spr_x", .dx = 4, .angle = 30};
    struct Fade {
        double nearness, scale, alpha;
    };
    // Scale and alpha are mixed by nearness: at 0.5 the scale is 0.5 + 0.5 * 0.5 = 0.75 and the
    // alpha 0.1 + 0.5 * 0.4 = 0.3. Values of 2 and -1 are held to the near and far ends.
    for (const Fade f :
         {Fade{0, 0.5, 0.1}, Fade{0.5, 0.75, 0.3}, Fade{1, 1, 0.5}, Fade{2, 1, 0.5}, Fade{-1, 0.5, 0.1}}) {
        const kit::Shadow s = kit::faded(base, fade, f.nearness);
        EXPECT_DOUBLE_EQ(s.scale, f.scale) << f.nearness;
        EXPECT_DOUBLE_EQ(s.alpha, f.alpha) << f.nearness;
        EXPECT_EQ(s.sprite, "spr_x");
        EXPECT_EQ(s.dx, 4);
        EXPECT_EQ(s.angle, 30);
    }
}

}  // namespace
