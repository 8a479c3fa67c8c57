#pragma once
#include <SDL_render.h>
#include <SDL_surface.h>

namespace eng {

// A picture ready to draw: a texture of the window's renderer, or, when drawing in software,
// the pixels themselves, which the canvas blits with its own turning and scaling loop.
struct Image {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // always ARGB8888, the frame's own format
    int w = 0, h = 0;
    // Every pixel fully covered: the software path then copies instead of blending, which for
    // a full-screen sky is several times faster.
    bool opaque = false;
    explicit operator bool() const { return texture || pixels; }
};

// Turns freshly rendered surfaces into images of one kind.
class ImageMaker {
public:
    // renderer null: keep pixels for the software path.
    ImageMaker(SDL_Renderer* renderer, SDL_ScaleMode scale_mode)
        : renderer_(renderer), scale_mode_(scale_mode) {}
    // Takes the surface (freed here whatever happens); an empty image with SDL's error on failure.
    Image make(SDL_Surface* s) const;

private:
    SDL_Renderer* renderer_;
    SDL_ScaleMode scale_mode_;
};

void free_image(Image& i);

}  // namespace eng
