#pragma once
#include <SDL_rect.h>
#include <SDL_surface.h>

#include <cstdint>

#include "engine/types.h"

namespace eng {

// Where source pixel (u, v) of a part lands in the frame: origin + u·(ux, uy) + v·(vx, vy).
struct PixelMap {
    double x0, y0;
    double ux, uy;
    double vx, vy;
};

// The software renderer turns and scales through temporary surfaces, several times slower than
// a plain copy; this blends the part of src straight into dst through any affine map instead,
// nearest pixel, with the usual blend rule and colour and alpha modulation. Both are ARGB8888.
void blit_mapped(SDL_Surface* dst, SDL_Surface* src, const SDL_Rect& part, const PixelMap& map, Color tint,
                 uint8_t alpha);

// A rectangle of colour c at coverage alpha over dst (ARGB8888), clipped to its clip rectangle, by
// the same blend rule as the art's. The software renderer's own blended fill is several times
// slower, and a full-screen veil behind every dialog paid for that on every frame.
void fill_blended(SDL_Surface* dst, const SDL_Rect& r, Color c, uint8_t alpha);

}  // namespace eng
