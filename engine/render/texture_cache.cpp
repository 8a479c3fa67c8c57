/*
 * Keeps one image for each sprite frame that has been drawn or prepared, keyed by the sprite's
 * address, so a sprite must stay where it is while the cache knows it. frame() fills a gap on
 * demand; prepare() fills many ahead, with pixels drawn on worker threads and images made on the
 * calling thread. Both stamp entries with frame_count_, which next_frame() advances and compares
 * to drop stale images.
 */
#include "engine/render/texture_cache.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/render/sprites.h"
#include "engine/threads.h"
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

// The reference points into the cache and holds only until next_frame() frees an image left
// undrawn too long, so fetch it anew for each frame.
const Image& TextureCache::frame(const Sprite& s, int frame) {
    std::vector<Entry>& entries = by_sprite_[&s];
    if (entries.size() < s.frame_files.size()) entries.resize(s.frame_files.size());
    Entry& e = entries[size_t(frame)];
    // An exception here leaves the entry empty, so the next call tries the file again.
    if (!e.image) e.image = rasterise(s, frame);
    e.last_used = frame_count_;
    return e.image;
}

SDL_Surface* TextureCache::rasterise_pixels(const Sprite& s, int frame) const {
    const std::string& file = s.frame_files[size_t(frame)];
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    // At least one pixel each way: at a scale of 0.1, a width of 48 becomes 5, and 3 becomes 1
    // instead of 0.
    const int w = std::max(1, int(std::lround(s.width * raster_scale_)));
    const int h = std::max(1, int(std::lround(s.height * raster_scale_)));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return surface;
}

void TextureCache::prepare(const std::vector<std::pair<const Sprite*, int>>& frames) {
    std::vector<std::pair<const Sprite*, int>> missing;
    for (const auto& [s, k] : frames) {
        std::vector<Entry>& entries = by_sprite_[s];
        if (entries.size() < s->frame_files.size()) entries.resize(s->frame_files.size());
        // A frame listed twice must be queued once, or its second image would overwrite the first
        // without free_image.
        if (!entries[size_t(k)].image &&
            std::find(missing.begin(), missing.end(), std::pair(s, k)) == missing.end())
            missing.emplace_back(s, k);
    }
    const size_t threads =
        std::min<size_t>(missing.size(), std::max(1u, std::thread::hardware_concurrency()));
    // With one missing frame or one core a worker gains nothing, so frame() rasterises on demand.
    if (threads < 2 || !kHelperThreads) return;
    std::vector<SDL_Surface*> pixels(missing.size(), nullptr);
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (size_t t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            // next++ hands each index to one worker, and pixels already has its full size, so they
            // write separate slots without a lock.
            for (size_t k = next++; k < missing.size(); k = next++)
                pixels[k] = rasterise_pixels(*missing[k].first, missing[k].second);
            // SDL keeps an error per thread and frees it only for threads it made itself.
            SDL_TLSCleanup();
        });
    for (std::thread& w : workers) w.join();
    // Images are made here, on the renderer's own thread.
    for (size_t k = 0; k < missing.size(); ++k) {
        if (!pixels[k]) continue;
        Entry& e = by_sprite_[missing[k].first][size_t(missing[k].second)];
        e.image = maker_.make(pixels[k]);
        e.last_used = frame_count_;
    }
}

Image TextureCache::rasterise(const Sprite& s, int frame) const {
    const std::string& file = s.frame_files[size_t(frame)];
    SDL_Surface* surface = rasterise_pixels(s, frame);
    if (!surface) throw DataError(file + ": the SVG does not rasterise: " + IMG_GetError());
    Image image = maker_.make(surface);
    if (!image) throw std::runtime_error("cannot keep the picture of " + file + ": " + SDL_GetError());
    return image;
}

void TextureCache::next_frame() {
    // An image last used at count 5 is kept until the count passes 5 + kKeepFrames.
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
