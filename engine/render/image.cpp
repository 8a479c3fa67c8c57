/*
 * Turns a surface into an Image holding either a texture or ARGB8888 pixels, depending on whether
 * there is a renderer, and releases it again. Image has no destructor, so its holder must call
 * free_image.
 */
#include "engine/render/image.h"

#include <cstdint>

namespace eng {

namespace {
// Reads alpha from the top byte of 32-bit pixels, so the surface must already be ARGB8888;
// 0xFEFFFFFF gives 0xFE and ends the scan.
bool all_opaque(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}
}  // namespace

Image ImageMaker::make(SDL_Surface* s) const {
    Image out;
    if (!s) return out;
    out.w = s->w;
    out.h = s->h;
    if (renderer_) {
        out.texture = SDL_CreateTextureFromSurface(renderer_, s);
        // The texture has its own copy of the pixels. If creation failed, w and h stay set and
        // only the null texture marks the image empty.
        SDL_FreeSurface(s);
        if (out.texture) {
            SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(out.texture, scale_mode_);
        }
        return out;
    }
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        out.pixels = s;
    } else {
        out.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
    }
    if (!out.pixels) return out;
    out.opaque = all_opaque(out.pixels);
    SDL_SetSurfaceBlendMode(out.pixels, out.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return out;
}

void free_image(Image& i) {
    if (i.texture) SDL_DestroyTexture(i.texture);
    if (i.pixels) SDL_FreeSurface(i.pixels);
    // With the pointers cleared, a second call frees nothing.
    i = Image{};
}

}  // namespace eng
