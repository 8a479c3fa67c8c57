/*
 * Checks drawing that spans the frame: lines, rectangles, translucent fills, a doubled raster
 * scale and the PNG that screenshot() writes. The tests draw at logical coordinates, grab the
 * pixels and compare colours at chosen points or the size of the inked box. Where the pixel and
 * texture paths must agree, the same scene goes through a CanvasRig for each of them.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/render_fixture.h"

namespace rendertest {
namespace {

TEST_F(RenderTest, LinesAreThickAndRectsFilledOrOutlined) {
    canvas().line(100, 100, 300, 100, 10, eng::Color{255, 0, 0});
    canvas().line(500, 100, 600, 200, 4, eng::kWhite, 0.5);
    canvas().rect({100, 300, 200, 400}, eng::Color{0, 255, 0});
    canvas().rect({400, 300, 500, 400}, eng::Color{0, 0, 255}, 1, true);
    // An offset of 50 is subtracted, so the next line covers 700 to 800 and the probe at 750 is
    // its middle.
    canvas().set_offset(50, 0);
    canvas().line(750, 600, 850, 600, 6, eng::kWhite);
    const Frame f = grab();
    const Ink red = f.ink(50, 50, 350, 150);
    EXPECT_NEAR(red.b - red.t + 1, 10, 1);
    EXPECT_NEAR(red.r - red.l + 1, 200, 1);
    EXPECT_TRUE(f.at(200, 100).near(kRed));
    // White at half opacity over black gives 127.5 in each channel.
    EXPECT_TRUE(f.at(550, 150).near({128, 128, 128}, 10)) << f.at(550, 150);
    EXPECT_TRUE(f.at(150, 350).near(kGreen));
    EXPECT_TRUE(f.at(400, 350).near(kBlue));
    EXPECT_TRUE(f.at(450, 350).dark()) << "an outline leaves the inside alone";
    EXPECT_TRUE(f.at(750, 600).near(kWhitePx)) << "lines follow the offset";
}

// The veil behind every dialog is a translucent rectangle over the whole screen: drawn as pixels
// by the canvas it must blend as the renderer's own fill does, cover the same pixels, and stop at
// the frame's edge when it reaches past it.
TEST_F(RenderTest, TranslucentRectsBlendAsTheRenderersOwnAndStopAtTheEdge) {
    for (double alpha : {0.3, 0.7, 1.0}) {
        SCOPED_TRACE(alpha);
        std::vector<Frame> frames;
        for (bool through_textures : {false, true}) {
            CanvasRig rig(bank, 1, through_textures);
            // Red on the left half makes the blue blend over a colour there and over plain black
            // on the right.
            rig.canvas().rect({0, 0, 640, 720}, eng::Color{255, 0, 0});
            // Begins 100 left of the frame. Its width of 1000.4 is taken as 1000, which puts the
            // last blue column at 899.
            rig.canvas().rect({-100, 100.6, 900.4, 300}, eng::Color{0, 0, 255}, alpha);
            frames.push_back(rig.grab());
        }
        const Frame& pixels = frames[0];
        const Frame& textures = frames[1];
        // Probes sit on both sides of the red seam at 640 and of the right edge at 900, and above
        // and below the band.
        for (auto [x, y] : {std::pair{0, 100},
                            {320, 200},
                            {639, 299},
                            {640, 200},
                            {899, 150},
                            {900, 150},
                            {320, 99},
                            {320, 300}})
            EXPECT_TRUE(pixels.at(x, y).near(textures.at(x, y), 1))
                << "(" << x << "," << y << "): " << pixels.at(x, y) << " against " << textures.at(x, y);
        // Whole pixels as the renderer takes them: from 100.6 down 199.4 is rows 100 to 298.
        const Ink blue = pixels.ink(641, 0, 1280, 720), blue_too = textures.ink(641, 0, 1280, 720);
        // Counting from column 641 keeps the red out: 259 columns by 199 rows, 51541 pixels on
        // either path.
        EXPECT_EQ(blue.count, blue_too.count);
        EXPECT_EQ(blue.r, 899);
        EXPECT_EQ(blue.t, 100);
        EXPECT_EQ(blue.b, 298);
    }
}

// A large window rasterises art and text at twice the size: the same scene, twice as sharp.
TEST_F(RenderTest, DoubleRasterScaleDrawsTheSameSceneAtTwiceTheResolution) {
    canvas().text(eng::FontId::font0, 100, 500, "MISIÓN");
    const Ink single = grab().ink(50, 450, 600, 600);
    for (bool through_textures : {false, true}) {
        SCOPED_TRACE(through_textures ? "textures" : "pixels");
        CanvasRig rig(bank, 2, through_textures);
        // The offset is in logical units: 680 less 40 is 640, which lands on pixel 1280 at twice
        // the size. The quarter turn below carries green from the right of the origin to above it,
        // 32 units or 64 pixels away.
        rig.canvas().set_offset(40, 0);
        rig.canvas().sprite("rtest_quad", 0, 680, 360, 1, 1, 90);
        rig.canvas().set_offset(0, 0);
        rig.canvas().rect({100, 100, 150, 120}, eng::Color{0, 255, 0});
        rig.canvas().text(eng::FontId::font0, 100, 500, "MISIÓN");
        const Frame f = rig.grab();
        EXPECT_TRUE(f.at(1280, 720).near(kRed)) << f.at(1280, 720);
        EXPECT_TRUE(f.at(1280, 720 - 64).near(kGreen)) << f.at(1280, 656);
        EXPECT_TRUE(f.at(1280 + 64, 720).near(kBlue)) << f.at(1344, 720);
        const Ink green = f.ink(150, 150, 400, 300);
        EXPECT_NEAR(green.r - green.l + 1, 100, 1);
        EXPECT_NEAR(green.b - green.t + 1, 40, 1);
        const Ink text = f.ink(100, 900, 1200, 1200);
        EXPECT_NEAR(text.r - text.l, 2 * (single.r - single.l), 6);
        EXPECT_NEAR(text.b - text.t, 2 * (single.b - single.t), 4);
    }
}

TEST_F(RenderTest, ScreenshotWritesTheFrameAsPng) {
    const std::string path = testing::TempDir() + "render_screenshot.png";
    // A file left by an earlier run could otherwise pass for this screenshot.
    std::filesystem::remove(path);
    canvas().clear(eng::Color{0, 0, 0});
    canvas().sprite("rtest_quad", 0, 640, 360);
    renderer->present();
    ASSERT_TRUE(renderer->screenshot(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, eng::kScreenW);
    EXPECT_EQ(argb->h, eng::kScreenH);
    Frame f(argb->w, argb->h);
    // Rows are copied singly because a surface's pitch can exceed four bytes times its width.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(f.data() + y * argb->w, static_cast<uint8_t*>(argb->pixels) + y * argb->pitch,
                    size_t(argb->w) * 4);
    SDL_FreeSurface(argb);
    EXPECT_TRUE(f.at(640, 360).near(kRed));
    EXPECT_TRUE(f.at(672, 392).near(kWhitePx));
    // Exactly the sprite's 4096 pixels are inked, so it was drawn whole and nothing else was.
    EXPECT_EQ(f.ink().count, 64 * 64);

    std::string error;
    EXPECT_FALSE(renderer->screenshot(testing::TempDir() + "no/such/dir/shot.png", &error));
    EXPECT_NE(error.find("no/such/dir"), std::string::npos) << error;
}

}  // namespace
}  // namespace rendertest
