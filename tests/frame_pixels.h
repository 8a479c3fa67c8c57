/*
 * Draws a game into a headless renderer, copies the result into a pixel buffer and answers colour
 * queries from that copy. Call draw first, and again after the game changes, because the queries
 * see only the last copy.
 */
#pragma once
// The game's present frame, drawn headless and read back, for tests that look at what the player
// would see.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/game.h"

namespace scenariotest {

struct Rgb {
    int r, g, b;
};

class FramePixels {
public:
    void draw(eng::Game& g) {
        // Made once, from the first game's sprites and fonts; later calls reuse it.
        if (!renderer_) renderer_ = eng::Renderer::headless(g.sprites(), g.assets().font_paths());
        g.draw(renderer_->canvas());
        SDL_Renderer* r = renderer_->canvas().raw();
        SDL_RenderFlush(r);
        ASSERT_EQ(0, SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), eng::kScreenW * 4))
            << SDL_GetError();
    }
    Rgb at(double x, double y) const {
        const uint32_t p = raw(int(x), int(y));
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
    // Rows lie end to end, so (3, 2) is element 2 * kScreenW + 3.
    uint32_t raw(int x, int y) const { return pixels_[size_t(y) * eng::kScreenW + size_t(x)]; }

private:
    std::unique_ptr<eng::Renderer> renderer_;
    std::vector<uint32_t> pixels_ = std::vector<uint32_t>(size_t(eng::kScreenW) * eng::kScreenH);
};

}  // namespace scenariotest
