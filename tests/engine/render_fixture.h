/*
 * Draws the test art without a window and turns the picture into numbers a test can assert on. A
 * test draws through a Canvas, read_frame() copies the renderer's output into a Frame, and the
 * Frame gives the colour at a point or the extent of whatever is not dark. RenderTest draws at the
 * screen's own size; CanvasRig has its own surface, raster scale and drawing path. Both start from
 * a canvas cleared to black, since ink() counts whatever is brighter as drawn.
 */
#pragma once
// A headless renderer over the small test art, and ways to look at what it drew.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "tests/data_roots.h"

namespace rendertest {

// The small test art, and the game's fonts from the same data.
inline const char* kArt = "tests/engine/art";
inline void load_art(eng::SpriteBank& bank) {
    const eng::Assets data = testdata::fixtures();
    bank.load(data, testdata::sprites_in(data, {kArt}));
}
inline eng::FontFiles fonts() {
    return testdata::fixtures().font_paths();
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    // The tolerance is per channel and inclusive: against 255, a channel of 231 passes and 230
    // fails.
    bool near(Rgb o, int tolerance = 24) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
    bool dark() const { return r < 24 && g < 24 && b < 24; }
};
inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhitePx{255, 255, 255},
    kBlackPx{};

inline std::ostream& operator<<(std::ostream& o, Rgb c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The inked (non-black) pixels of a region: their bounding box and their count.
struct Ink {
    int count = 0;
    // The first inked pixel replaces all four start values. With no ink they stay as they are, so
    // check count before using the box. r and b are the last inked column and row, hence the + 1
    // in widths and centres.
    int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
    double centre_x() const { return (l + r + 1) / 2.0; }
    double centre_y() const { return (t + b + 1) / 2.0; }
};

class Frame {
public:
    Frame(int w, int h) : w_(w), h_(h), px_(size_t(w * h)) {}
    uint32_t* data() { return px_.data(); }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const {
        const uint32_t p = px_[size_t(y * w_ + x)];
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
    // Takes r and b as exclusive bounds, unlike those in the Ink it returns. The region must lie
    // inside the frame; the defaults cover a frame at raster scale 1.
    Ink ink(int l = 0, int t = 0, int r = eng::kScreenW, int b = eng::kScreenH) const {
        Ink k;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                if (!at(x, y).dark()) {
                    ++k.count;
                    k.l = std::min(k.l, x), k.t = std::min(k.t, y);
                    k.r = std::max(k.r, x), k.b = std::max(k.b, y);
                }
        return k;
    }

private:
    int w_, h_;
    std::vector<uint32_t> px_;
};

inline Frame read_frame(SDL_Renderer* r, int w, int h) {
    Frame f(w, h);
    SDL_RenderFlush(r);
    // The null rectangle reads the whole output, so w and h must be its size for the rows to fit.
    // The format matches the shifts in Frame::at().
    EXPECT_EQ(0, SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, f.data(), w * 4))
        << SDL_GetError();
    return f;
}

// A canvas over a surface of its own at any raster scale, drawing either as the headless
// renderer does (pixels blitted by the canvas) or as a window does (SDL textures).
class CanvasRig {
public:
    CanvasRig(const eng::SpriteBank& bank, double raster_scale, bool textures)
        : w_(int(eng::kScreenW * raster_scale)), h_(int(eng::kScreenH * raster_scale)) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        canvas_ = std::make_unique<eng::Canvas>(renderer_, bank, fonts(), raster_scale,
                                                textures ? nullptr : surface_);
        canvas_->clear(eng::kBlack);
    }
    ~CanvasRig() {
        // The canvas goes first, while the renderer it was given still exists; the renderer goes
        // before the surface it draws into.
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    CanvasRig(const CanvasRig&) = delete;
    CanvasRig& operator=(const CanvasRig&) = delete;
    eng::Canvas& canvas() { return *canvas_; }
    Frame grab() { return read_frame(renderer_, w_, h_); }

private:
    int w_, h_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<eng::Canvas> canvas_;
};

class RenderTest : public ::testing::Test {
protected:
    eng::SpriteBank bank;
    std::unique_ptr<eng::Renderer> renderer;

    void SetUp() override {
        load_art(bank);
        renderer = eng::Renderer::headless(bank, fonts());
        canvas().clear(eng::kBlack);
    }
    eng::Canvas& canvas() { return renderer->canvas(); }
    const eng::Sprite& sprite(const char* name) { return bank.get(name); }

    Frame grab() { return read_frame(canvas().raw(), eng::kScreenW, eng::kScreenH); }
};

}  // namespace rendertest
