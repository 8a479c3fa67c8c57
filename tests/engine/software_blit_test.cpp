// The software blit lays every frame pixel as the plain blend rule says, channel by channel,
// whatever short way it takes: upright at its own size, enlarged (each source pixel worked out once
// for its whole run) or turned, tinted or not, at full or partial opacity.
#include "engine/render/software_blit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

uint32_t div255(uint32_t x) {
    return (x + 127) / 255;  // rounded to nearest; 255·255 products never tie
}

// What a frame pixel q becomes under source pixel p, one channel at a time.
uint32_t expected(uint32_t p, uint32_t q, eng::Color tint, uint32_t alpha) {
    const uint32_t a = div255((p >> 24) * alpha);
    if (a == 0) return q;
    const uint32_t keep = 255 - a;
    const uint8_t tints[3] = {tint.r, tint.g, tint.b};
    uint32_t out = (a + div255((q >> 24) * keep)) << 24;
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        const uint32_t s = div255(((p >> shift) & 0xFF) * tints[k]);
        out |= div255(s * a + ((q >> shift) & 0xFF) * keep) << shift;
    }
    return out;
}

SDL_Surface* noise(int w, int h, std::mt19937& rng) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        uint32_t v = rng();
        // Art is mostly opaque or empty: keep both in the mix along with every partial coverage.
        const uint32_t pick = v % 4;
        if (pick == 0) v |= 0xFF000000;
        if (pick == 1) v &= 0x00FFFFFF;
        px[i] = v;
    }
    return s;
}

uint32_t at(SDL_Surface* s, int x, int y) {
    return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

TEST(SoftwareBlit, EveryPixelFollowsTheBlendRuleOnEveryWay) {
    struct Case {
        std::string what;
        double scale, angle;
    };
    const Case cases[] = {{"own size", 1, 0}, {"enlarged 3", 3, 0}, {"enlarged 4", 4, 0}, {"turned", 1, 90}};
    const eng::Color tints[] = {eng::kWhite, eng::Color{200, 90, 30}};
    const uint32_t alphas[] = {255, 128};
    std::mt19937 rng(7);
    for (const Case& c : cases)
        for (const eng::Color& tint : tints)
            for (uint32_t alpha : alphas) {
                SCOPED_TRACE(c.what + " tint " + std::to_string(tint.r) + " alpha " + std::to_string(alpha));
                constexpr int kSrc = 9, kDst = 40;
                SDL_Surface* src = noise(kSrc, kSrc, rng);
                SDL_Surface* dst = noise(kDst, kDst, rng);
                SDL_Surface* before = SDL_ConvertSurface(dst, dst->format, 0);
                // Turned counter-clockwise about the origin, which is moved down to keep it on the frame.
                const double cs = std::cos(c.angle * M_PI / 180), sn = std::sin(c.angle * M_PI / 180);
                const eng::PixelMap map{
                    2,           c.angle == 0 ? 2.0 : 2.0 + kSrc, c.scale * cs, -c.scale * sn, c.scale * sn,
                    c.scale * cs};
                eng::blit_mapped(dst, src, SDL_Rect{0, 0, kSrc, kSrc}, map, tint, uint8_t(alpha));
                int checked = 0;
                for (int y = 0; y < kDst; ++y)
                    for (int x = 0; x < kDst; ++x) {
                        // The source pixel whose square holds this frame pixel's centre.
                        const double fx = x + 0.5 - map.x0, fy = y + 0.5 - map.y0;
                        const double u = (fx * cs - fy * sn) / c.scale, v = (fx * sn + fy * cs) / c.scale;
                        const bool inside = u >= 0 && v >= 0 && u < kSrc && v < kSrc;
                        const uint32_t want =
                            inside ? expected(at(src, int(u), int(v)), at(before, x, y), tint, alpha)
                                   : at(before, x, y);
                        ASSERT_EQ(at(dst, x, y), want) << "at " << x << ", " << y;
                        checked += inside;
                    }
                EXPECT_EQ(checked, int(std::lround(kSrc * c.scale * kSrc * c.scale)));
                SDL_FreeSurface(before);
                SDL_FreeSurface(dst);
                SDL_FreeSurface(src);
            }
}

}  // namespace
