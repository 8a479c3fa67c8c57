#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace eng {

struct Sprite;

// Sprite frames as images. Each SVG is rasterised the first time it is drawn, so start-up
// touches no art and a scene pays only for what it shows.
class TextureCache {
public:
    TextureCache(ImageMaker maker, double raster_scale);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image of frame (already within range) of s; throws DataError naming the file when the
    // SVG does not rasterise.
    const Image& frame(const Sprite& s, int frame);
    // Rasterises the frames (already within range) not yet held, several at once on as many
    // threads as the machine offers, so a scene's first frame waits for the slowest picture rather
    // than for all of them in turn. A frame that does not rasterise is left for frame() to report.
    void prepare(const std::vector<std::pair<const Sprite*, int>>& frames);
    // Ends a frame: images nobody drew for a while are let go, so a long run through many
    // scenes holds only the art that is on show.
    void next_frame();
    size_t size() const;

private:
    struct Entry {
        Image image;
        uint64_t last_used = 0;
    };
    Image rasterise(const Sprite& s, int frame) const;
    // The frame's pixels, or nullptr with SDL's error; safe to call from any thread.
    SDL_Surface* rasterise_pixels(const Sprite& s, int frame) const;

    ImageMaker maker_;
    double raster_scale_;
    uint64_t frame_count_ = 0;
    std::unordered_map<const Sprite*, std::vector<Entry>> by_sprite_;
};

}  // namespace eng
