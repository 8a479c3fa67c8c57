#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/sprites.h"
#include "engine/types.h"

namespace eng {

namespace {
// Ten seconds: long enough that art blinking in and out is not rasterised again and again,
// short enough that the previous scene's backgrounds are gone soon after it ends.
constexpr uint64_t kKeepFrames = 10 * kStepsPerSecond;
}  // namespace

TextureCache::TextureCache(ImageMaker maker, double raster_scale)
    : maker_(maker), raster_scale_(raster_scale) {}

TextureCache::~TextureCache() {
    for (auto& [sprite, entries] : by_sprite_)
        for (Entry& e : entries) free_image(e.image);
}

const Image& TextureCache::frame(const Sprite& s, int frame) {
    std::vector<Entry>& entries = by_sprite_[&s];
    if (entries.size() < s.frame_files.size()) entries.resize(s.frame_files.size());
    Entry& e = entries[size_t(frame)];
    if (!e.image) e.image = rasterise(s, frame);
    e.last_used = frame_count_;
    return e.image;
}

Image TextureCache::rasterise(const Sprite& s, int frame) const {
    const std::string& file = s.frame_files[size_t(frame)];
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) throw DataError(file + ": " + SDL_GetError());
    const int w = std::max(1, int(std::lround(s.width * raster_scale_)));
    const int h = std::max(1, int(std::lround(s.height * raster_scale_)));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!surface) throw DataError(file + ": the SVG does not rasterise: " + IMG_GetError());
    Image image = maker_.make(surface);
    if (!image) throw std::runtime_error("cannot keep the picture of " + file + ": " + SDL_GetError());
    return image;
}

void TextureCache::next_frame() {
    ++frame_count_;
    for (auto& [sprite, entries] : by_sprite_)
        for (Entry& e : entries)
            if (e.image && frame_count_ - e.last_used > kKeepFrames) free_image(e.image);
}

size_t TextureCache::size() const {
    size_t n = 0;
    for (const auto& [sprite, entries] : by_sprite_)
        for (const Entry& e : entries) n += bool(e.image);
    return n;
}

}  // namespace eng
