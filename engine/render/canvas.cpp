/*
 * Draws sprites, text and simple shapes, given in scene units, through an SDL renderer or into a
 * software surface. Sprite and text calls take an image from a cache and meet in blit, which
 * subtracts the view offset, drops what is off screen and chooses the pixel or the texture path.
 * Lines, rectangles and rings bypass blit, so they subtract the offset and apply the raster scale
 * themselves. Clearing the canvas also moves both caches on to their next frame.
 */
#include "engine/render/canvas.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/render/font_cache.h"
#include "engine/render/image.h"
#include "engine/render/software_blit.h"
#include "engine/render/texture_cache.h"

namespace eng {

namespace {
// Clamped before narrowing, so 1.2 gives 255 instead of wrapping round; 0.5 gives 128.
uint8_t alpha_byte(double a) {
    return uint8_t(std::clamp(std::lround(a * 255.0), 0L, 255L));
}

std::vector<std::string> split_lines(std::string_view utf8) {
    // Starting with one line means the result is never empty, which the callers' size() - 1 relies
    // on. "a#b" gives two lines, and a break at the end adds an empty one that counts towards the
    // height.
    std::vector<std::string> lines(1);
    for (char ch : utf8) {
        if (ch == '\r') continue;
        if (ch == '#' || ch == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(ch);
    }
    return lines;
}

// Drawing in software keeps art as pixels; otherwise it becomes textures of the renderer.
ImageMaker image_maker(SDL_Renderer* r, SDL_Surface* software_target) {
    return ImageMaker(software_target ? nullptr : r, SDL_ScaleModeLinear);
}

SDL_Vertex vertex(double x, double y, Color c, uint8_t a) {
    return SDL_Vertex{SDL_FPoint{float(x), float(y)}, SDL_Color{c.r, c.g, c.b, a}, SDL_FPoint{0, 0}};
}
}  // namespace

Canvas::Canvas(SDL_Renderer* r, const SpriteBank& sprites, const FontFiles& fonts, double raster_scale,
               SDL_Surface* software_target)
    : r_(r),
      software_target_(software_target),
      sprites_(sprites),
      raster_scale_(raster_scale),
      textures_(std::make_unique<TextureCache>(image_maker(r, software_target), raster_scale)),
      fonts_(std::make_unique<FontCache>(image_maker(r, software_target), fonts, raster_scale)) {
    // Without blending the renderer would ignore the alpha of plain lines, rectangles and rings.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

// Defined here because deleting the two caches needs their complete types.
Canvas::~Canvas() = default;

void Canvas::prepare(const std::vector<std::pair<const Sprite*, int>>& frames) {
    textures_->prepare(frames);
}

void Canvas::clear(Color c) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    SDL_RenderClear(r_);
    textures_->next_frame();
    fonts_->next_frame();
}

bool Canvas::Placement::upright() const {
    // Whole turns such as 360 or -720 count as upright, so they keep the cheaper drawing paths.
    return std::fmod(angle, 360.0) == 0;
}

void Canvas::blit(const Image& image, const SDL_Rect* src, double w, double h, double ox, double oy, double x,
                  double y, double xscale, double yscale, double angle, Color tint, double alpha) {
    if (!image || alpha <= 0 || xscale == 0 || yscale == 0) return;
    const Placement p{w, h, ox, oy, x - ox_, y - oy_, xscale, yscale, angle};
    // Art whose reach from its origin cannot touch the screen costs nothing.
    const double reach = std::hypot(std::max(ox, w - ox) * xscale, std::max(oy, h - oy) * yscale);
    // The reach is the distance from the origin to the farthest corner, so it holds at any angle
    // and for mirrored scales. A 40 by 30 image with its origin at (20, 15) reaches 25 units:
    // anchored at x = -26 it is dropped, at -24 it is drawn.
    if (p.x + reach < 0 || p.y + reach < 0 || p.x - reach > kScreenW || p.y - reach > kScreenH) return;
    if (image.pixels)
        blit_pixels(image, src ? *src : SDL_Rect{0, 0, image.w, image.h}, p, tint, alpha);
    else
        blit_texture(image.texture, src, p, tint, alpha);
}

void Canvas::blit_pixels(const Image& image, const SDL_Rect& part, const Placement& p, Color tint,
                         double alpha) {
    const double k = raster_scale_;
    // The renderer's own lines and rectangles must land before these pixels do.
    SDL_RenderFlush(r_);
    // A direct copy can neither turn, mirror nor resize, so the drawn size in target pixels must
    // equal the source part; the tolerance absorbs floating-point error. At raster scale 2, a part
    // 20 pixels wide standing for 10 units qualifies at scale 1 but not at 1.5. The position goes
    // to the nearest pixel, with halves rounded down.
    if (p.upright() && p.xscale > 0 && p.yscale > 0 && std::abs(p.w * p.xscale * k - part.w) < 1e-6 &&
        std::abs(p.h * p.yscale * k - part.h) < 1e-6) {
        // Unturned at its own size, SDL's blitter is the fastest there is.
        SDL_Rect at{int(std::ceil((p.x - p.ox * p.xscale) * k - 0.5)),
                    int(std::ceil((p.y - p.oy * p.yscale) * k - 0.5)), part.w, part.h};
        SDL_Rect from = part;
        // Tint and alpha stay on the surface after the call, so they are set for each copy;
        // otherwise the last user's colour would show here.
        SDL_SetSurfaceColorMod(image.pixels, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(image.pixels, alpha_byte(alpha));
        // An opaque image at full alpha can overwrite the target without blending. The mode is set
        // both ways because it, too, stays on the surface after a faded draw.
        if (image.opaque)
            SDL_SetSurfaceBlendMode(image.pixels, alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // SDL clips the copy to the target and writes the clipped rectangle back into at.
        SDL_BlitSurface(image.pixels, &from, software_target_, &at);
        return;
    }
    // Source pixel (u, v) is local point (u·w/part.w, v·h/part.h); it is taken to the origin,
    // scaled, turned counter-clockwise on screen and put at the anchor.
    const double c = std::cos(deg2rad(p.angle)), s = std::sin(deg2rad(p.angle));
    // Scene units covered by one source pixel, along each axis.
    const double pu = p.w / part.w, pv = p.h / part.h;
    PixelMap m;
    // (ux, uy) is the step on the target for one source pixel to the right, (vx, vy) for one pixel
    // down. At 90 degrees, with a net size of one target pixel per source pixel, (ux, uy) is (0,
    // -1): the image's right points up the screen, as y grows downwards.
    m.ux = k * c * p.xscale * pu;
    m.uy = -k * s * p.xscale * pu;
    m.vx = k * s * p.yscale * pv;
    m.vy = k * c * p.yscale * pv;
    // Where the part's top left corner lands: the anchor minus the scaled and turned origin, so
    // that the origin itself falls on the anchor.
    m.x0 = k * (p.x - (c * p.xscale * p.ox + s * p.yscale * p.oy));
    m.y0 = k * (p.y - (-s * p.xscale * p.ox + c * p.yscale * p.oy));
    blit_mapped(software_target_, image.pixels, part, m, tint, alpha_byte(alpha));
}

void Canvas::blit_texture(SDL_Texture* t, const SDL_Rect* src, const Placement& p, Color tint, double alpha) {
    const double k = raster_scale_;
    // The rectangle needs positive sizes, so the signs of the scales are carried by the flip flags
    // and the pivot. For w = 32, ox = 8 and xscale = -2 it is 64 units wide with its pivot 48 from
    // the left, (32 - 8) * 2.
    const double sx = std::abs(p.xscale), sy = std::abs(p.yscale);
    // The pivot inside the destination rectangle: a mirrored image has its origin on the far side.
    const double px = (p.xscale > 0 ? p.ox : p.w - p.ox) * sx;
    const double py = (p.yscale > 0 ? p.oy : p.h - p.oy) * sy;
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, alpha_byte(alpha));
    const SDL_FRect dst{float((p.x - px) * k), float((p.y - py) * k), float(p.w * sx * k),
                        float(p.h * sy * k)};
    const int flip = (p.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (p.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (p.upright() && flip == 0) {
        SDL_RenderCopyF(r_, t, src, &dst);
        return;
    }
    // SDL measures the pivot from the rectangle's corner, not from the screen's.
    const SDL_FPoint centre{float(px * k), float(py * k)};
    // SDL turns clockwise while drawing angles run counter-clockwise, hence the minus sign.
    SDL_RenderCopyExF(r_, t, src, &dst, -p.angle, &centre, SDL_RendererFlip(flip));
}

void Canvas::sprite(const Sprite& s, int frame, double x, double y, double xscale, double yscale,
                    double angle, Color tint, double alpha) {
    const int n = s.frames();
    // Must come before the wrap below, which divides by n.
    if (n == 0 || alpha <= 0) return;
    // The % operator keeps the sign, so n is added before the second one: with 4 frames, -1
    // becomes 3 and 5 becomes 1.
    frame = ((frame % n) + n) % n;
    blit(textures_->frame(s, frame), nullptr, s.width, s.height, s.xorigin, s.yorigin, x, y, xscale, yscale,
         angle, tint, alpha);
}

void Canvas::sprite(std::string_view name, int frame, double x, double y, double xscale, double yscale,
                    double angle, Color tint, double alpha) {
    sprite(sprites_.get(name), frame, x, y, xscale, yscale, angle, tint, alpha);
}

void Canvas::sprite_part(const Sprite& s, int frame, double left, double top, double w, double h, double x,
                         double y, double xscale, double yscale, Color tint, double alpha) {
    const int n = s.frames();
    if (n == 0 || alpha <= 0) return;
    frame = ((frame % n) + n) % n;
    // A part reaching beyond the image is cut to it, keeping where the rest would have landed.
    const double l = std::max(left, 0.0), t = std::max(top, 0.0);
    // With left = -4 and w = 10, columns 0 to 6 remain, and the draw below moves right by 4 *
    // xscale to make up for the lost strip.
    const double r = std::min(left + w, double(s.width)), b = std::min(top + h, double(s.height));
    if (r <= l || b <= t) return;
    const double k = raster_scale_;
    // The source is measured in raster pixels, not units. A sliver 0.2 units wide at raster scale
    // 2 would round to no pixels, so it is given one.
    const SDL_Rect src{int(std::lround(l * k)), int(std::lround(t * k)),
                       std::max(1, int(std::lround((r - l) * k))),
                       std::max(1, int(std::lround((b - t) * k)))};
    blit(textures_->frame(s, frame), &src, r - l, b - t, 0, 0, x + (l - left) * xscale,
         y + (t - top) * yscale, xscale, yscale, 0, tint, alpha);
}

void Canvas::sprite_tiled(const Sprite& s, double x, double y, bool tile_x, bool tile_y, Color tint,
                          double alpha) {
    // A size of zero would leave the loops below stepping by nothing, without end.
    if (s.frames() == 0 || alpha <= 0 || s.width <= 0 || s.height <= 0) return;
    const Image& image = textures_->frame(s, 0);
    const double w = s.width, h = s.height, k = raster_scale_;
    // Screen position of the first copy that reaches into the screen, put on a whole pixel so
    // that neighbouring copies meet without a seam.
    const auto first_copy = [k](double p, double size) {
        // The remainder is moved to lie above -size and at most 0, so the first copy starts on or
        // before the screen's edge. For size 32, p = 70 gives 6 and then -26, while p = -40 gives
        // -8 at once.
        double m = std::fmod(p, size);
        if (m > 0) m -= size;
        return std::floor(m * k) / k;
    };
    const double sx = tile_x ? first_copy(x - ox_, w) : x - ox_;
    const double sy = tile_y ? first_copy(y - oy_, h) : y - oy_;
    for (double ty = sy;; ty += h) {
        for (double tx = sx;; tx += w) {
            // The offset is added back because blit subtracts it again.
            blit(image, nullptr, w, h, 0, 0, tx + ox_, ty + oy_, 1, 1, 0, tint, alpha);
            // Tested after drawing, so an axis that is not tiled still gets its one copy.
            if (!tile_x || tx + w >= kScreenW) break;
        }
        if (!tile_y || ty + h >= kScreenH) break;
    }
}

void Canvas::text(FontId f, double x, double y, std::string_view utf8, const TextStyle& style) {
    if (style.alpha <= 0 || utf8.empty()) return;
    const std::vector<std::string> lines = split_lines(utf8);
    const double advance = fonts_->line_advance(f);
    // Advances lie only between lines: three lines with an advance of 20 and a height of 24 make
    // 64.
    const double block_h = double(lines.size() - 1) * advance + fonts_->line_height(f);
    const double block_top = style.valign == VAlign::top      ? 0
                             : style.valign == VAlign::middle ? -block_h / 2
                                                              : -block_h;
    for (size_t k = 0; k < lines.size(); ++k) {
        // A line without an image is skipped, but k still counts it, so the lines below keep their
        // places.
        const TextLine* line = fonts_->line(f, lines[k]);
        if (!line) continue;
        const double lx = style.halign == HAlign::left     ? 0
                          : style.halign == HAlign::center ? -line->width / 2
                                                           : -line->width;
        const double ly = block_top + double(k) * advance + line->top;
        // The line's offset in the block is passed as a negative origin. All lines thus share the
        // anchor (x, y), and the block scales and turns as one piece instead of each line turning
        // about its own corner.
        blit(line->image, nullptr, line->width, line->height, -lx, -ly, x, y, style.xscale, style.yscale,
             style.angle, style.color, style.alpha);
    }
}

TextSize Canvas::text_size(FontId f, std::string_view utf8) {
    const std::vector<std::string> lines = split_lines(utf8);
    TextSize size;
    // Measured before any style scaling; even an empty string has the height of one line.
    size.h = double(lines.size() - 1) * fonts_->line_advance(f) + fonts_->line_height(f);
    for (const std::string& l : lines)
        if (const TextLine* line = fonts_->line(f, l)) size.w = std::max(size.w, line->width);
    return size;
}

// Draws the triangles now in vertices_ and indices_, which the caller must have filled in target
// pixels with the view offset already taken off.
void Canvas::fill_geometry() {
    SDL_RenderGeometry(r_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, Color c, double alpha) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    // A line of no length has no direction, and the division by len below would fail.
    if (len == 0 || width <= 0 || alpha <= 0) return;
    const double k = raster_scale_;
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 4 this is (0,
    // 2), so the corners lie 2 units to either side.
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    const uint8_t a = alpha_byte(alpha);
    x1 -= ox_, y1 -= oy_, x2 -= ox_, y2 -= oy_;
    vertices_ = {vertex((x1 + nx) * k, (y1 + ny) * k, c, a), vertex((x2 + nx) * k, (y2 + ny) * k, c, a),
                 vertex((x2 - nx) * k, (y2 - ny) * k, c, a), vertex((x1 - nx) * k, (y1 - ny) * k, c, a)};
    indices_ = {0, 1, 2, 0, 2, 3};
    fill_geometry();
}

void Canvas::rect(const Rect& r, Color c, double alpha, bool outline) {
    if (r.width() <= 0 || r.height() <= 0 || alpha <= 0) return;
    const double k = raster_scale_;
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, alpha_byte(alpha));
    // The renderer's own lines and rectangles must land before these pixels do.
    if (software_target_) SDL_RenderFlush(r_);
    const auto fill = [&](double l, double t, double w, double h) {
        const SDL_FRect f{float((l - ox_) * k), float((t - oy_) * k), float(w * k), float(h * k)};
        if (!software_target_) {
            SDL_RenderFillRectF(r_, &f);
            return;
        }
        // Whole pixels as the software renderer takes them: cut towards zero, at least one.
        const SDL_Rect px{int(f.x), int(f.y), std::max(int(f.w), 1), std::max(int(f.h), 1)};
        fill_blended(software_target_, px, c, alpha_byte(alpha));
    };
    // At 2 units or less the edges leave no inside, so a plain fill gives the same picture.
    if (!outline || r.width() <= 2 || r.height() <= 2) {
        fill(r.l, r.t, r.width(), r.height());
        return;
    }
    // One unit wide whatever the raster scale, drawn inside the rectangle.
    fill(r.l, r.t, r.width(), 1);
    fill(r.l, r.b - 1, r.width(), 1);
    // The sides leave out the top and bottom rows; overlapping corners would be blended twice and
    // show darker or denser at partial alpha.
    fill(r.l, r.t + 1, 1, r.height() - 2);
    fill(r.r - 1, r.t + 1, 1, r.height() - 2);
}

void Canvas::ring(double x, double y, double radius, double width, Color c, double alpha) {
    if (radius <= 0 || width <= 0 || alpha <= 0) return;
    const double k = raster_scale_;
    // A width beyond twice the radius closes the hole: radius 3 and width 10 give a disc of radius
    // 8.
    const double inner = std::max(0.0, radius - width / 2), outer = radius + width / 2;
    // Segments about six pixels long keep the outline round at every size.
    const int n = std::clamp(int(std::ceil(2 * kPi * outer * k / 6)), 12, 256);
    const uint8_t a = alpha_byte(alpha);
    const double cx = (x - ox_) * k, cy = (y - oy_) * k;
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        const double cs = std::cos(t), sn = std::sin(t);
        vertices_.push_back(vertex(cx + inner * k * cs, cy + inner * k * sn, c, a));
        vertices_.push_back(vertex(cx + outer * k * cs, cy + outer * k * sn, c, a));
        // Step i owns vertices 2i (inner) and 2i + 1 (outer), and its two triangles reach to the
        // next step's pair. The remainder closes the ring: with n = 12, step 11 joins 22 and 23 to
        // 0 and 1. Indices may name vertices not yet added, since drawing waits until the loop is
        // over.
        const int i0 = 2 * i, i1 = 2 * i + 1, j0 = 2 * ((i + 1) % n), j1 = j0 + 1;
        indices_.insert(indices_.end(), {i0, i1, j1, i0, j1, j0});
    }
    fill_geometry();
}

Canvas::CacheStats Canvas::cache_stats() const {
    return {textures_->size(), fonts_->size()};
}

}  // namespace eng
