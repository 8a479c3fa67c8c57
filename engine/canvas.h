#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/sprites.h"
#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace eng {

enum class FontId { font0, font1 };
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double xscale = 1, yscale = 1;
    double angle = 0;
    Color color = kWhite;
    double alpha = 1;
};

class TextureCache;
class FontCache;

// Everything a handler can draw. Coordinates are scene units; on the world layer the view's
// position is subtracted, on the screen layer nothing is.
class Canvas {
public:
    Canvas(SDL_Renderer* r, const SpriteBank& sprites, double raster_scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void set_offset(double ox, double oy) { ox_ = ox; oy_ = oy; }
    void clear(Color c);

    void sprite(const Sprite& s, int frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, Color tint = kWhite, double alpha = 1);
    void sprite(std::string_view name, int frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, Color tint = kWhite, double alpha = 1);
    // Only the part (left, top, width, height) of the sprite, in sprite units, drawn with its top-left
    // corner at (x, y): power bars grow by widening the part.
    void sprite_part(const Sprite& s, int frame, double left, double top, double w, double h, double x,
                     double y, double xscale = 1, double yscale = 1, Color tint = kWhite, double alpha = 1);
    // A sprite repeated to fill the layer horizontally and/or vertically (scrolling backgrounds).
    void sprite_tiled(const Sprite& s, double x, double y, bool tile_x, bool tile_y, Color tint = kWhite,
                      double alpha = 1);
    // UTF-8 text; '#' starts a new line.
    void text(FontId f, double x, double y, std::string_view utf8, const TextStyle& style = {});
    void line(double x1, double y1, double x2, double y2, double width, Color c, double alpha = 1);
    void rect(const Rect& r, Color c, double alpha = 1, bool outline = false);

    SDL_Renderer* raw() const { return r_; }

private:
    SDL_Renderer* r_;
    const SpriteBank& sprites_;
    double raster_scale_;
    double ox_ = 0, oy_ = 0;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
};

// Where frames are drawn: a window (letterboxed 1280×720) or, headless, a software surface in memory.
class Renderer {
public:
    static std::unique_ptr<Renderer> headless(const SpriteBank& sprites);
    static std::unique_ptr<Renderer> window(const SpriteBank& sprites, const std::string& title);
    ~Renderer();

    Canvas& canvas() { return *canvas_; }
    void present();
    // Writes the last drawn frame as a PNG; false (with SDL's error) on failure.
    bool screenshot(const std::string& path, std::string* error = nullptr);
    SDL_Window* window_handle() const { return window_; }
    void toggle_fullscreen();
    // Window pixels to scene units (the letterbox taken off).
    void to_logical(int wx, int wy, double& lx, double& ly) const;

private:
    Renderer() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace eng
