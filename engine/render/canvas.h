#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprites.h"
#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;

namespace eng {

struct Image;

enum class FontId { font0, font1 };
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// Size in scene units of each face at text scale 1: font0, the body face, fits a 50-capital
// briefing line (about 860 units) inside a panel with room to spare; font1, the display face, is
// big enough that titles read at phone size.
inline constexpr int kFontPx[2] = {26, 44};
// The files of font0 and font1, ready to open.
using FontFiles = std::array<std::string, 2>;

struct TextStyle {
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double xscale = 1, yscale = 1;
    double angle = 0;
    Color color = kWhite;
    double alpha = 1;
};

struct TextSize {
    double w = 0, h = 0;
};

class TextureCache;
class FontCache;

// Everything a handler can draw. Coordinates are scene units; on the world layer the view's
// position is subtracted, on the screen layer nothing is. The target is 1280×720 scene units of
// raster_scale pixels each.
class Canvas {
public:
    // With a software_target (the surface r draws into) art is kept as pixels and blitted by the
    // canvas itself, which turns and scales far faster than the software renderer; otherwise art
    // becomes textures of r, filtered when scaled.
    Canvas(SDL_Renderer* r, const SpriteBank& sprites, const FontFiles& fonts, double raster_scale,
           SDL_Surface* software_target = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void set_offset(double ox, double oy) {
        ox_ = ox;
        oy_ = oy;
    }
    // Starts a frame: fills the target and lets the caches drop what went unused.
    void clear(Color c);
    // Rasterises these frames of sprites ahead of drawing them, all at once (see TextureCache).
    void prepare(const std::vector<std::pair<const Sprite*, int>>& frames);

    // The sprite's origin lands on (x, y); negative scales mirror; angle turns counter-clockwise
    // about the origin. A frame beyond the sprite's count wraps.
    void sprite(const Sprite& s, int frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, Color tint = kWhite, double alpha = 1);
    // Throws DataError when no sprite has that name.
    void sprite(std::string_view name, int frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, Color tint = kWhite, double alpha = 1);
    // Only the part (left, top, width, height) of the sprite, in sprite units, drawn with its top-left
    // corner at (x, y): power bars grow by widening the part.
    void sprite_part(const Sprite& s, int frame, double left, double top, double w, double h, double x,
                     double y, double xscale = 1, double yscale = 1, Color tint = kWhite, double alpha = 1);
    // A sprite repeated to fill the layer horizontally and/or vertically (scrolling backgrounds);
    // (x, y) is where one copy's top-left corner lies.
    void sprite_tiled(const Sprite& s, double x, double y, bool tile_x, bool tile_y, Color tint = kWhite,
                      double alpha = 1);
    // UTF-8 text; '#' and '\n' start a new line ('\r' is ignored, so typed CR LF breaks once).
    // The block is aligned about (x, y), then scaled and turned about that point.
    void text(FontId f, double x, double y, std::string_view utf8, const TextStyle& style = {});
    // The unscaled size of the text block as text() would lay it out.
    TextSize text_size(FontId f, std::string_view utf8);
    void line(double x1, double y1, double x2, double y2, double width, Color c, double alpha = 1);
    void rect(const Rect& r, Color c, double alpha = 1, bool outline = false);
    // A circle outline of the given width centred on the radius.
    void ring(double x, double y, double radius, double width, Color c, double alpha = 1);

    struct CacheStats {
        size_t textures = 0, text_lines = 0;
    };
    CacheStats cache_stats() const;
    double raster_scale() const { return raster_scale_; }
    SDL_Renderer* raw() const { return r_; }

private:
    // Draws (part of) an image whose unscaled size is w×h scene units so that its point (ox, oy)
    // lands on (x, y), scaled and turned about that point.
    void blit(const Image& image, const SDL_Rect* src, double w, double h, double ox, double oy, double x,
              double y, double xscale, double yscale, double angle, Color tint, double alpha);
    // An image of w×h scene units whose point (ox, oy) goes to (x, y), the offset already taken off.
    struct Placement {
        double w, h, ox, oy, x, y, xscale, yscale, angle;
        bool upright() const;
    };
    void blit_pixels(const Image& image, const SDL_Rect& part, const Placement& p, Color tint, double alpha);
    void blit_texture(SDL_Texture* t, const SDL_Rect* src, const Placement& p, Color tint, double alpha);
    void fill_geometry();

    SDL_Renderer* r_;
    SDL_Surface* software_target_;
    const SpriteBank& sprites_;
    double raster_scale_;
    double ox_ = 0, oy_ = 0;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
