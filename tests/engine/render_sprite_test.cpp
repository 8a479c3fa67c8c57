/*
 * Pins down where a sprite's pixels land and what colour they take, by drawing small art of known
 * size and probing the grabbed frame. Placement comes first, then tint, opacity and blending, then
 * parts and tiling. The last tests follow the canvas's picture cache through cache_stats(): filled
 * at first use or ahead of time by prepare(), and relieved of art that has gone undrawn. Sprites
 * come from the fixture's bank, except the hand-built ones that must fail to load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/render_fixture.h"

namespace rendertest {
namespace {

// Screen offsets, with dy growing downwards: the blue quarter below the red one is {0, 32} when
// upright.
struct Sample {
    int dx, dy;
    Rgb colour;
};
struct Placement {
    const char* what;
    double xscale, yscale, angle;
    std::vector<Sample> samples;  // offsets from the drawing point
};

// The test sprite is 64×64 in four coloured quarters (red, green / blue, white) with its origin
// in the middle of the red one, so each quarter's centre sits 32 units from the origin.
TEST_F(RenderTest, SpriteLandsWhereOriginScaleMirrorAndAngleSay) {
    // With the origin 16 units into the image, upright art covers offsets -16 to 47, so -24 is
    // black; doubled it covers -32 to 95, so -24 is red and -40 black. Positive angles turn
    // counterclockwise: at 90, green goes from (32, 0) to (0, -32). The mirrored and turned case
    // fixes the order: mirroring first puts green at (-32, 0) and the turn brings it to (0, 32),
    // while the other order would leave it at (0, -32).
    const std::vector<Placement> cases = {
        {"upright",
         1,
         1,
         0,
         {{0, 0, kRed}, {32, 0, kGreen}, {0, 32, kBlue}, {32, 32, kWhitePx}, {-24, 0, kBlackPx}}},
        {"doubled",
         2,
         2,
         0,
         {{0, 0, kRed}, {64, 0, kGreen}, {0, 64, kBlue}, {-24, 0, kRed}, {-40, 0, kBlackPx}}},
        {"mirrored", -1, 1, 0, {{0, 0, kRed}, {-32, 0, kGreen}, {0, 32, kBlue}, {32, 0, kBlackPx}}},
        {"upside down", 1, -1, 0, {{0, 0, kRed}, {32, 0, kGreen}, {0, -32, kBlue}, {0, 32, kBlackPx}}},
        {"quarter turn", 1, 1, 90, {{0, 0, kRed}, {0, -32, kGreen}, {32, 0, kBlue}, {32, -32, kWhitePx}}},
        {"half turn", 1, 1, 180, {{0, 0, kRed}, {-32, 0, kGreen}, {0, -32, kBlue}, {32, 0, kBlackPx}}},
        {"mirrored then turned",
         -1,
         1,
         90,
         {{0, 0, kRed}, {0, 32, kGreen}, {32, 0, kBlue}, {0, -32, kBlackPx}}},
        {"turned clockwise", 1, 1, -90, {{0, 0, kRed}, {0, 32, kGreen}, {-32, 0, kBlue}}},
    };
    CanvasRig textures(bank, 1, true);
    for (bool through_textures : {false, true}) {
        eng::Canvas& c = through_textures ? textures.canvas() : canvas();
        for (const Placement& p : cases) {
            SCOPED_TRACE(testing::Message() << p.what << (through_textures ? " through textures" : ""));
            // The cases share a canvas, so a leftover sprite would spoil the black probes of the
            // next one.
            c.clear(eng::kBlack);
            c.sprite(sprite("rtest_quad"), 0, 400, 300, p.xscale, p.yscale, p.angle);
            const Frame f = through_textures ? textures.grab() : grab();
            for (const Sample& s : p.samples)
                EXPECT_TRUE(f.at(400 + s.dx, 300 + s.dy).near(s.colour))
                    << "at offset (" << s.dx << ", " << s.dy << "): " << f.at(400 + s.dx, 300 + s.dy)
                    << " not " << s.colour;
        }
    }
}

TEST_F(RenderTest, OffsetIsSubtractedAndScreenLayerIgnoresIt) {
    // Subtracting the offset brings (500, 350) to (400, 300). The sprite then covers columns 384
    // to 447, which is why (500, 350) itself must stay dark.
    canvas().set_offset(100, 50);
    canvas().sprite("rtest_quad", 0, 500, 350);
    canvas().set_offset(0, 0);
    canvas().sprite("rtest_quad", 0, 800, 300);
    const Frame f = grab();
    EXPECT_TRUE(f.at(400, 300).near(kRed));
    EXPECT_TRUE(f.at(432, 300).near(kGreen));
    EXPECT_TRUE(f.at(800, 300).near(kRed));
    EXPECT_TRUE(f.at(500, 350).dark());
}

TEST_F(RenderTest, TintOpacityAndFrameChangeThePixels) {
    const eng::Sprite& white = sprite("rtest_white");
    canvas().clear(eng::kBlack);
    canvas().sprite(white, 0, 100, 100);
    canvas().sprite(white, 0, 200, 100, 1, 1, 0, eng::Color{255, 0, 0});
    canvas().sprite(white, 0, 300, 100, 1, 1, 0, eng::kWhite, 0.5);
    // Tint and opacity combine: white tinted blue, at half opacity over black, is 127.5 blue.
    canvas().sprite(white, 0, 400, 100, 1, 1, 0, eng::Color{0, 0, 255}, 0.5);
    canvas().sprite(white, 0, 500, 100, 1, 1, 0, eng::kWhite, 0);
    canvas().sprite(white, 3, 600, 100);   // two frames: 3 wraps to 1
    // A plain % in C++ would leave -1, and clamping would give frame 0, which is white. The yellow
    // of frame 1 shows a true wrap.
    canvas().sprite(white, -1, 700, 100);  // and so does -1
    const Frame f = grab();
    EXPECT_TRUE(f.at(100, 100).near(kWhitePx));
    EXPECT_TRUE(f.at(200, 100).near(kRed)) << f.at(200, 100);
    EXPECT_TRUE(f.at(300, 100).near({128, 128, 128}, 8)) << f.at(300, 100);
    EXPECT_TRUE(f.at(400, 100).near({0, 0, 128}, 8)) << f.at(400, 100);
    EXPECT_TRUE(f.at(500, 100).dark());
    EXPECT_TRUE(f.at(600, 100).near({0xff, 0xd2, 0x3f})) << f.at(600, 100);
    EXPECT_TRUE(f.at(700, 100).near({0xff, 0xd2, 0x3f})) << f.at(700, 100);
}

// Upright art at its own size takes SDL's blitter, turned or scaled art the canvas's own loop:
// both must blend alike.
TEST_F(RenderTest, BlendingOverColourIsTheSameWhateverTheTransform) {
    struct Case {
        const char* what;
        double scale, angle;
    };
    for (Case c :
         {Case{"upright", 1, 0}, Case{"doubled", 2, 0}, Case{"turned", 1, 30}, Case{"mirrored", -1, 0}}) {
        SCOPED_TRACE(c.what);
        canvas().clear(eng::kBlack);
        canvas().rect({0, 0, 400, 400}, eng::Color{255, 0, 0});
        // The vertical scale stays positive, so a scale of -1 mirrors left to right without also
        // flipping upside down.
        canvas().sprite(sprite("rtest_white"), 0, 200, 200, c.scale, std::abs(c.scale), c.angle,
                        eng::Color{0, 0, 255}, 0.5);
        canvas().sprite(sprite("rtest_white"), 0, 600, 200, c.scale, std::abs(c.scale), c.angle, eng::kWhite,
                        0.25);
        const Frame f = grab();
        // Half blue over red leaves 127.5 of both. The other copy lies over black, where a quarter
        // of white is 63.75.
        EXPECT_TRUE(f.at(200, 200).near({128, 0, 128}, 4)) << f.at(200, 200);
        EXPECT_TRUE(f.at(600, 200).near({64, 64, 64}, 4)) << f.at(600, 200);
    }
}

TEST_F(RenderTest, UnknownSpriteNameIsADataError) {
    EXPECT_THROW(canvas().sprite("rtest_nothing", 0, 0, 0), eng::DataError);
}

TEST_F(RenderTest, SpritePartDrawsOnlyThatPartFromItsTopLeft) {
    const eng::Sprite& quad = sprite("rtest_quad");
    // After the frame come the part's left, top, width and height, then where its top-left goes.
    // The sprite's origin plays no part: ink starts at 200, not 184.
    canvas().sprite_part(quad, 0, 0, 0, 32, 64, 200, 200);
    // A part reaching past the image is cut to it.
    canvas().sprite_part(quad, 0, 32, 0, 100, 32, 600, 200);
    // A power bar at a fifth of its length, doubled.
    canvas().sprite_part(quad, 0, 0, 0, 12.8, 32, 200, 400, 2, 1);
    const Frame f = grab();
    const Ink left = f.ink(150, 150, 400, 300);
    EXPECT_EQ(left.l, 200);
    EXPECT_EQ(left.t, 200);
    EXPECT_NEAR(left.r, 231, 1);
    EXPECT_NEAR(left.b, 263, 1);
    EXPECT_TRUE(f.at(216, 216).near(kRed));
    EXPECT_TRUE(f.at(216, 248).near(kBlue));

    const Ink cut = f.ink(550, 150, 900, 300);
    EXPECT_EQ(cut.l, 600);
    // Of the 100 units asked for, 32 lie inside the 64-wide image, so the last column is 631.
    EXPECT_NEAR(cut.r, 631, 1);
    EXPECT_NEAR(cut.b, 231, 1);
    EXPECT_TRUE(f.at(616, 216).near(kGreen));

    const Ink bar = f.ink(150, 350, 400, 500);
    EXPECT_EQ(bar.l, 200);
    // 12.8 doubled is 25.6, which ends the bar within column 225.
    EXPECT_NEAR(bar.r, 225, 1);
}

TEST_F(RenderTest, TiledBackgroundCoversTheScreenAtAnOddOffset) {
    const eng::Sprite& tile = sprite("rtest_tile");  // 97×61, solid green
    canvas().set_offset(13.7, 5.2);
    // After the offset the given copy starts at (23.6, -16.8), so others must be laid to its left
    // as well as right and down. With a fractional start, a rounding slip between copies would
    // show as black pixels missing from the count.
    canvas().sprite_tiled(tile, 37.3, -11.6, true, true);
    Frame f = grab();
    EXPECT_EQ(f.ink().count, eng::kScreenW * eng::kScreenH) << "uncovered pixels";
    EXPECT_TRUE(f.at(eng::kScreenW - 1, eng::kScreenH - 1).near(kGreen));

    // Tiled one way only: a band one copy high, everything else untouched.
    canvas().clear(eng::kBlack);
    // The offset still applies: 105.2 less 5.2 puts the band's top at 100. The given copy starts
    // near column 987, so most of the width is filled by copies to its left.
    canvas().sprite_tiled(tile, 1000.5, 105.2, true, false);
    f = grab();
    const Ink band = f.ink();
    EXPECT_EQ(band.l, 0);
    EXPECT_EQ(band.r, eng::kScreenW - 1);
    // A count equal to the box's area proves the band has no holes.
    EXPECT_EQ(band.count, eng::kScreenW * (band.b - band.t + 1));
    EXPECT_NEAR(band.t, 100, 1);
    EXPECT_NEAR(band.b - band.t + 1, 61, 1);

    // Not tiled at all: one copy, top-left at (x, y) less the offset.
    canvas().clear(eng::kBlack);
    canvas().sprite_tiled(tile, 300, 200, false, false);
    f = grab();
    const Ink one = f.ink();
    EXPECT_NEAR(one.l, 286, 1);
    EXPECT_NEAR(one.t, 195, 1);
    EXPECT_EQ(one.count, 97 * 61);
}

TEST_F(RenderTest, ArtIsRasterisedAtFirstUseAndABrokenFrameNamesItsFile) {
    EXPECT_EQ(canvas().cache_stats().textures, 0u) << "nothing is drawn yet";
    canvas().sprite("rtest_quad", 0, 100, 100);
    canvas().sprite("rtest_quad", 0, 300, 100);
    EXPECT_EQ(canvas().cache_stats().textures, 1u);

    // Built by hand, so the bad path meets the canvas at the draw, where the error has to name the
    // file.
    eng::Sprite missing;
    missing.name = "rtest_missing";
    missing.width = missing.height = 10;
    missing.frame_files = {std::string(kArt) + "/rtest_missing/0.svg"};
    try {
        canvas().sprite(missing, 0, 0, 0);
        FAIL() << "no error";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("rtest_missing/0.svg"), std::string::npos) << e.what();
    }
}

// Art rasterised ahead, several pictures at once, is the art drawn when it is first used, and a
// frame that does not rasterise is still reported by name when it is drawn.
TEST_F(RenderTest, ArtPreparedAheadDrawsAsArtRasterisedAtFirstUse) {
    // Five entries but four pictures: quad frame 0 is listed twice, and the two frames of white
    // count separately.
    const std::vector<std::pair<const eng::Sprite*, int>> frames = {{&sprite("rtest_quad"), 0},
                                                                    {&sprite("rtest_white"), 1},
                                                                    {&sprite("rtest_white"), 0},
                                                                    {&sprite("rtest_ball"), 0},
                                                                    {&sprite("rtest_quad"), 0}};
    const auto draw_all = [&](eng::Canvas& c) {
        for (size_t k = 0; k < frames.size(); ++k)
            c.sprite(*frames[k].first, frames[k].second, 150 + 200 * k, 300);
    };
    for (bool textures : {false, true}) {
        CanvasRig lazy(bank, 1.5, textures), ahead(bank, 1.5, textures);
        draw_all(lazy.canvas());
        ahead.canvas().prepare(frames);
        EXPECT_EQ(ahead.canvas().cache_stats().textures, 4u) << "each picture once";
        draw_all(ahead.canvas());
        EXPECT_EQ(ahead.canvas().cache_stats().textures, 4u) << "none rasterised again";
        const Frame a = lazy.grab(), b = ahead.grab();
        // Looks at every third pixel both ways over the rig's 1920 by 1080, with no tolerance,
        // since both rigs use the same drawing path.
        for (int y = 0; y < 720 * 3 / 2; y += 3)
            for (int x = 0; x < 1280 * 3 / 2; x += 3)
                ASSERT_TRUE(a.at(x, y).near(b.at(x, y), 0)) << x << "," << y;
    }

    eng::Sprite missing;
    missing.name = "rtest_missing";
    missing.width = missing.height = 10;
    missing.frame_files = {std::string(kArt) + "/rtest_missing/0.svg"};
    // prepare() must not throw for the bad frame; the error waits for the draw that needs it.
    canvas().prepare({{&missing, 0}, {&sprite("rtest_quad"), 0}});
    EXPECT_THROW(canvas().sprite(missing, 0, 0, 0), eng::DataError);
}

TEST_F(RenderTest, ArtNotDrawnForTenSecondsIsLetGo) {
    canvas().sprite("rtest_quad", 0, 100, 100);
    // Seconds are counted in passes of clear and draw, with no waiting. After 5 seconds' worth the
    // quad is still held beside the white sprite; 6 more make 11, past the limit, while white,
    // drawn in each pass, stays.
    for (int i = 0; i < 5 * eng::kStepsPerSecond; ++i) {
        canvas().clear(eng::kBlack);
        canvas().sprite("rtest_white", 0, 100, 100);
    }
    EXPECT_EQ(canvas().cache_stats().textures, 2u);
    for (int i = 0; i < 6 * eng::kStepsPerSecond; ++i) {
        canvas().clear(eng::kBlack);
        canvas().sprite("rtest_white", 0, 100, 100);
    }
    EXPECT_EQ(canvas().cache_stats().textures, 1u);
    canvas().sprite("rtest_quad", 0, 100, 100);
    EXPECT_TRUE(grab().at(100, 100).near(kRed)) << "drawn again after it was let go";
}

}  // namespace
}  // namespace rendertest
