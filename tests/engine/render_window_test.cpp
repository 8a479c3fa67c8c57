#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/render_fixture.h"

namespace rendertest {
namespace {

// The window renderer draws into a frame texture and letterboxes it at present(); with the dummy
// video driver SDL falls back to its software renderer, which runs the same path.
TEST(RenderWindow, DrawsIntoTheFrameReadsItBackAndMapsTheLetterbox) {
    eng::SpriteBank bank;
    load_art(bank);
    std::unique_ptr<eng::Renderer> r = eng::Renderer::window(bank, fonts(), {"render test", "", {}});
    ASSERT_NE(r->window_handle(), nullptr);
    r->canvas().clear(eng::kBlack);
    r->canvas().sprite("rtest_quad", 0, 640, 360);
    r->present();

    const std::string path = testing::TempDir() + "render_window_shot.png";
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(r->screenshot(path, &error)) << error;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    const double k = r->canvas().raster_scale();
    EXPECT_EQ(png->w, int(eng::kScreenW * k));
    EXPECT_EQ(png->h, int(eng::kScreenH * k));
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(argb, nullptr);
    const auto at = [&](double x, double y) {
        const uint32_t p = static_cast<uint32_t*>(argb->pixels)[int(y * k) * (argb->pitch / 4) + int(x * k)];
        return Rgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    };
    EXPECT_TRUE(at(640, 360).near(kRed)) << at(640, 360);
    EXPECT_TRUE(at(672, 360).near(kGreen)) << at(672, 360);
    EXPECT_TRUE(at(100, 100).dark());
    SDL_FreeSurface(argb);

    // A window twice as wide as the scene shows it centred, with bars left and right.
    SDL_SetWindowSize(r->window_handle(), 2 * eng::kScreenW, eng::kScreenH);
    int w = 0, h = 0;
    SDL_GetWindowSize(r->window_handle(), &w, &h);
    ASSERT_EQ(w, 2 * eng::kScreenW);
    ASSERT_EQ(h, eng::kScreenH);
    double lx = 0, ly = 0;
    r->to_logical(eng::kScreenW / 2 + 100, 50, lx, ly);
    EXPECT_NEAR(lx, 100, 1e-9);
    EXPECT_NEAR(ly, 50, 1e-9);
    r->to_logical(w / 2, h / 2, lx, ly);
    EXPECT_NEAR(lx, 640, 1e-9);
    EXPECT_NEAR(ly, 360, 1e-9);
    // Drawing goes on after the resize.
    r->canvas().clear(eng::kBlack);
    r->canvas().sprite("rtest_quad", 0, 200, 200);
    r->present();
    EXPECT_TRUE(r->screenshot(path, &error)) << error;
}

}  // namespace
}  // namespace rendertest
