// The hub as the installed game has it: its scene in the game's table, and what the player sees.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/globals.h"
#include "engine/game.h"
#include "engine/render/renderer.h"
#include "hub/juego1.h"
#include "tests/installed_game.h"

namespace {

struct Rgb {
    int r, g, b;
};

TEST(HubScene, TheInstalledGameShowsTheStackStandingUnderTheTypedBar) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("brindavo_hub_scene_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    {
        InstalledGame installed(dir.string());
        eng::Game& g = installed.game;
        ASSERT_EQ(app::start_game(g, installed.startup, "room_juegos"), "");
        for (int s = 0; s < 240; ++s) g.step();
        ASSERT_EQ(g.count<juego1>(), 24);

        auto renderer = eng::Renderer::headless(g.sprites(), g.assets().font_paths());
        g.draw(renderer->canvas());
        SDL_Renderer* r = renderer->canvas().raw();
        SDL_RenderFlush(r);
        std::vector<uint32_t> px(size_t(eng::kScreenW) * eng::kScreenH);
        ASSERT_EQ(0,
                  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), eng::kScreenW * 4));
        auto at = [&](int x, int y) {
            const uint32_t p = px[size_t(y) * eng::kScreenW + size_t(x)];
            return Rgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
        };
        const Rgb bar = at(300, 58);  // the dark panel of the info bar, beside its text
        EXPECT_LT(bar.r, 80);
        EXPECT_LT(bar.g, 80);
        const Rgb plate = at(98, 690);  // the white number plate of the bottom-left block, on the floor
        EXPECT_GT(plate.r, 230);
        EXPECT_GT(plate.g, 230);
        EXPECT_GT(plate.b, 230);
        const Rgb sky = at(640, 232);  // open sky between the bar and the stack
        EXPECT_GT(sky.b, sky.r + 30);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
