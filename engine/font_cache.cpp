#include "engine/font_cache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/types.h"
#include "engine/utf8.h"

namespace eng {

namespace {
// Two seconds: a typed line is replaced every step or two, so its earlier versions go soon,
// while a text that is drawn every frame stays.
constexpr uint64_t kKeepFrames = 2 * kStepsPerSecond;

size_t slot(FontId f) {
    return f == FontId::font0 ? 0 : 1;
}

// How far the rendered surface reaches above the face's ascent: the display face draws the
// accents of Á É Í Ó Ú Ñ above it, and the renderer then adds rows at the top.
int rise_above_ascent(TTF_Font* font, std::string_view utf8) {
    int highest = TTF_FontAscent(font);
    for (char32_t cp : utf8_decode(utf8)) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
            highest = std::max(highest, maxy);
    }
    return highest - TTF_FontAscent(font);
}
}  // namespace

FontCache::FontCache(ImageMaker maker, FontFiles files, double raster_scale)
    : maker_(maker), files_(std::move(files)), raster_scale_(raster_scale) {}

FontCache::~FontCache() {
    for (LineMap& m : lines_)
        for (auto& [text, e] : m) free_image(e.line.image);
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontCache::font(FontId f) {
    TTF_Font*& slot_font = fonts_[slot(f)];
    if (!slot_font) {
        // Opened at the raster scale so that text stays as crisp as the art on a large window.
        const int px = std::max(1, int(std::lround(kFontPx[slot(f)] * raster_scale_)));
        const std::string& file = files_[slot(f)];
        slot_font = TTF_OpenFont(file.c_str(), px);
        if (!slot_font)
            throw DataError((file.empty() ? "no file for the font" : file) + ": " + TTF_GetError());
    }
    return slot_font;
}

const TextLine* FontCache::line(FontId f, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    LineMap& m = lines_[slot(f)];
    auto it = m.find(utf8);
    if (it == m.end()) it = m.emplace(std::string(utf8), Entry{render(font(f), utf8), 0}).first;
    it->second.last_used = frame_count_;
    return it->second.line.image ? &it->second.line : nullptr;
}

TextLine FontCache::render(TTF_Font* font, std::string_view utf8) const {
    const std::string text(utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // A line too wide for a surface is not drawn rather than ending the game.
    if (!s) return {};
    TextLine line;
    line.width = s->w / raster_scale_;
    line.height = s->h / raster_scale_;
    line.top = -rise_above_ascent(font, utf8) / raster_scale_;
    line.image = maker_.make(s);
    return line;
}

double FontCache::line_height(FontId f) {
    return TTF_FontHeight(font(f)) / raster_scale_;
}

double FontCache::line_advance(FontId f) {
    // The display face's own line gap leaves no room for accents on capitals.
    const double roomy = 1.2 * kFontPx[slot(f)];
    return std::max(TTF_FontLineSkip(font(f)) / raster_scale_, roomy);
}

void FontCache::next_frame() {
    ++frame_count_;
    for (LineMap& m : lines_)
        for (auto it = m.begin(); it != m.end();) {
            if (frame_count_ - it->second.last_used <= kKeepFrames) {
                ++it;
                continue;
            }
            free_image(it->second.line.image);
            it = m.erase(it);
        }
}

size_t FontCache::size() const {
    return lines_[0].size() + lines_[1].size();
}

}  // namespace eng
