#pragma once
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/image.h"

namespace eng {

// One rendered line of text, measured in scene units.
struct TextLine {
    Image image;
    double width = 0, height = 0;
    // Where the image's top lies below the line's top: negative when accents on capitals rise
    // above the face's ascent and the rendered surface grew upwards to hold them.
    double top = 0;
};

// The two faces of the game and the lines drawn with them. Lines are rendered once in white and
// tinted when drawn; a line nobody drew for a while is let go, so typed texts, which are a new
// string every few steps, do not pile up.
class FontCache {
public:
    FontCache(ImageMaker maker, FontFiles files, double raster_scale);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr for an empty line. Throws DataError naming the font file when it does not open.
    const TextLine* line(FontId f, std::string_view utf8);
    // Distance from one line's top to the next one's.
    double line_advance(FontId f);
    // Height of a single line box.
    double line_height(FontId f);
    void next_frame();
    size_t size() const;

private:
    struct Entry {
        TextLine line;
        uint64_t last_used = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using LineMap = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    TTF_Font* font(FontId f);
    TextLine render(TTF_Font* font, std::string_view utf8) const;

    ImageMaker maker_;
    FontFiles files_;
    double raster_scale_;
    uint64_t frame_count_ = 0;
    std::array<TTF_Font*, 2> fonts_{};
    std::array<LineMap, 2> lines_;
};

}  // namespace eng
