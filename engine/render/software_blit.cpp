#include "engine/render/software_blit.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// x / 255, rounded, exact over every product of two bytes.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Whole part of x towards minus infinity, for the huge values of an edge seen almost side-on too;
// std::floor is a library call on plain x86-64, and it runs for every row of every sprite.
int floor_index(double x) {
    x = std::clamp(x, -1e9, 1e9);
    const int i = int(x);
    return i - (x < i);
}
int ceil_index(double x) {
    return -floor_index(-x);
}

// Narrows [lo, hi) to the whole i for which a + i·d lies in [0, size); inv_d is 1/d.
void narrow(double a, double d, double inv_d, double size, int& lo, int& hi) {
    if (d == 0) {
        if (a < 0 || a >= size) hi = lo;
        return;
    }
    const double at_zero = -a * inv_d, at_size = (size - a) * inv_d;
    if (d > 0) {
        lo = std::max(lo, ceil_index(at_zero));
        hi = std::min(hi, ceil_index(at_size));
    } else {
        lo = std::max(lo, floor_index(at_size) + 1);
        hi = std::min(hi, floor_index(at_zero) + 1);
    }
}

int32_t fixed(double x) {
    return int32_t(floor_index(x * 65536.0));
}

struct Span {
    uint32_t* dst;
    int count;
    int32_t u, v, du, dv;  // 16.16 fixed point source coordinates within the part
};

// Floating-point rounding can leave a span's ends a hair outside the part: trim them, so the
// loop itself needs no bounds checks. The coordinates are linear, so only the ends can stray.
void trim(Span& s, int w, int h) {
    const auto inside = [&](int i) {
        const int32_t u = s.u + i * s.du, v = s.v + i * s.dv;
        return u >= 0 && v >= 0 && (u >> 16) < w && (v >> 16) < h;
    };
    while (s.count > 0 && !inside(0)) {
        s.u += s.du, s.v += s.dv, ++s.dst;
        --s.count;
    }
    while (s.count > 0 && !inside(s.count - 1)) --s.count;
}

// x / 255, rounded, for two products side by side in the lanes of 0x00FF00FF: each lane holds at
// most 255·255 plus the rounding, so no lane spills into the next.
inline uint32_t div255_pair(uint32_t x) {
    x += 0x00800080;
    return ((x + ((x >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// A source colour (r, g, b) at coverage a, ready to lay over any frame pixel: every channel comes
// out as div255 of source·a + frame·(255 − a), and the frame's own alpha keeps what the source
// leaves. Red and blue are worked out as one pair, green and the frame's alpha as another: half
// the multiplications of one channel at a time, and the very same bytes.
struct Coverage {
    uint32_t a, keep, rb, g;
    Coverage(uint32_t r, uint32_t g_, uint32_t b, uint32_t a_)
        : a(a_), keep(255 - a_), rb(((r << 16) | b) * a_), g(g_ * a_) {}
    uint32_t over(uint32_t q) const {
        const uint32_t out_rb = div255_pair(rb + (q & 0x00FF00FF) * keep);
        const uint32_t out_ag = div255_pair(((q >> 8) & 0x00FF00FF) * keep + g);
        return ((a + (out_ag >> 16)) << 24) | out_rb | ((out_ag & 0xFF) << 8);
    }
};

// One source pixel as it lands: its colour through the tint, its coverage through the alpha.
template <bool Modulate, bool Tinted>
Coverage landing(uint32_t p, Color tint, uint32_t alpha) {
    const uint32_t a = Modulate ? div255((p >> 24) * alpha) : p >> 24;
    if constexpr (Tinted)
        return Coverage(div255(((p >> 16) & 0xFF) * tint.r), div255(((p >> 8) & 0xFF) * tint.g),
                        div255((p & 0xFF) * tint.b), a);
    else  // a white tint leaves every channel as it is
        return Coverage((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, a);
}

template <bool Modulate, bool Tinted>
void blend_span(const Span& s, const uint8_t* part_base, int pitch, Color tint, uint32_t alpha) {
    int32_t u = s.u, v = s.v;
    const int32_t du = s.du, dv = s.dv;
    uint32_t* d = s.dst;
    uint32_t* const end = d + s.count;
    if (dv == 0 && du > 0 && du < 0x10000) {
        // Upright and enlarged: each source pixel covers a run of frame pixels, worked out once.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(part_base + (v >> 16) * pitch);
        while (d != end) {
            const int32_t texel = u >> 16;
            const int32_t run = std::min<int32_t>(int32_t(end - d), (((texel + 1) << 16) - u + du - 1) / du);
            u += run * du;
            const uint32_t p = row[texel];
            const Coverage c = landing<Modulate, Tinted>(p, tint, alpha);
            uint32_t* const run_end = d + run;
            if (c.a == 255 && !Tinted)
                std::fill(d, run_end, p);
            else if (c.a != 0)
                for (; d != run_end; ++d) *d = c.over(*d);
            d = run_end;
        }
        return;
    }
    // Opaque and empty pixels, most of any art, take the short ways.
    for (; d != end; ++d) {
        const uint32_t p = reinterpret_cast<const uint32_t*>(part_base + (v >> 16) * pitch)[u >> 16];
        u += du;
        v += dv;
        const uint32_t a = Modulate ? div255((p >> 24) * alpha) : p >> 24;
        if (a == 0) continue;
        if (!Modulate && a == 255)
            *d = p;
        else
            *d = landing<Modulate, Tinted>(p, tint, alpha).over(*d);
    }
}
}  // namespace

void blit_mapped(SDL_Surface* dst, SDL_Surface* src, const SDL_Rect& part, const PixelMap& m, Color tint,
                 uint8_t alpha) {
    const double det = m.ux * m.vy - m.vx * m.uy;
    if (std::abs(det) < 1e-12 || part.w <= 0 || part.h <= 0 || alpha == 0) return;
    // Frame pixels back to source pixels.
    const double du_dx = m.vy / det, dv_dx = -m.uy / det;
    const double du_dy = -m.vx / det, dv_dy = m.ux / det;

    const double xs[4] = {m.x0, m.x0 + m.ux * part.w, m.x0 + m.vx * part.h,
                          m.x0 + m.ux * part.w + m.vx * part.h};
    const double ys[4] = {m.y0, m.y0 + m.uy * part.w, m.y0 + m.vy * part.h,
                          m.y0 + m.uy * part.w + m.vy * part.h};
    const SDL_Rect& clip = dst->clip_rect;
    const int x_lo = std::max(clip.x, floor_index(*std::min_element(xs, xs + 4)));
    const int x_hi = std::min(clip.x + clip.w, ceil_index(*std::max_element(xs, xs + 4)));
    const int y_lo = std::max(clip.y, floor_index(*std::min_element(ys, ys + 4)));
    const int y_hi = std::min(clip.y + clip.h, ceil_index(*std::max_element(ys, ys + 4)));
    if (x_lo >= x_hi || y_lo >= y_hi) return;
    const bool modulate = alpha != 255 || tint != kWhite;
    SDL_LockSurface(dst);
    SDL_LockSurface(src);
    const uint8_t* part_base =
        static_cast<const uint8_t*>(src->pixels) + size_t(part.y) * size_t(src->pitch) + size_t(part.x) * 4;
    auto* dst_base = static_cast<uint8_t*>(dst->pixels);
    const double inv_du = du_dx != 0 ? 1 / du_dx : 0, inv_dv = dv_dx != 0 ? 1 / dv_dx : 0;
    const int32_t du = fixed(du_dx), dv = fixed(dv_dx);
    // Source coordinates at the centre of the first pixel of the first row, then row by row.
    const double rx = x_lo + 0.5 - m.x0, ry = y_lo + 0.5 - m.y0;
    double u0 = rx * du_dx + ry * du_dy, v0 = rx * dv_dx + ry * dv_dy;
    for (int y = y_lo; y < y_hi; ++y, u0 += du_dy, v0 += dv_dy) {
        int lo = 0, hi = x_hi - x_lo;
        narrow(u0, du_dx, inv_du, part.w, lo, hi);
        narrow(v0, dv_dx, inv_dv, part.h, lo, hi);
        if (lo >= hi) continue;
        Span s{reinterpret_cast<uint32_t*>(dst_base + size_t(y) * size_t(dst->pitch)) + x_lo + lo,
               hi - lo,
               fixed(u0 + lo * du_dx),
               fixed(v0 + lo * dv_dx),
               du,
               dv};
        trim(s, part.w, part.h);
        if (tint != kWhite)
            blend_span<true, true>(s, part_base, src->pitch, tint, alpha);
        else if (modulate)
            blend_span<true, false>(s, part_base, src->pitch, tint, alpha);
        else
            blend_span<false, false>(s, part_base, src->pitch, tint, alpha);
    }
    SDL_UnlockSurface(src);
    SDL_UnlockSurface(dst);
}

void fill_blended(SDL_Surface* dst, const SDL_Rect& r, Color c, uint8_t alpha) {
    SDL_Rect area;
    if (alpha == 0 || !SDL_IntersectRect(&r, &dst->clip_rect, &area)) return;
    if (alpha == 255) {
        SDL_FillRect(dst, &area, SDL_MapRGBA(dst->format, c.r, c.g, c.b, 255));
        return;
    }
    // Red and blue, then alpha and green, two bytes apart in one word each: every lane's sum of two
    // byte products stays below 65536 (the two weights add up to 255), so both lanes blend and
    // round by one multiply and one division by 255 together, exactly as blend() does one by one.
    const uint32_t keep = 255u - alpha;
    const uint32_t src_rb = (uint32_t(c.r) << 16 | c.b) * alpha;
    const uint32_t src_ag = (255u << 16 | c.g) * alpha;
    const auto div255_lanes = [](uint32_t x) {
        x += 0x00800080u;
        return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* d =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch) + area.x;
        for (uint32_t* const end = d + area.w; d != end; ++d) {
            const uint32_t q = *d;
            const uint32_t rb = div255_lanes((q & 0x00FF00FFu) * keep + src_rb);
            const uint32_t ag = div255_lanes(((q >> 8) & 0x00FF00FFu) * keep + src_ag);
            *d = ag << 8 | rb;
        }
    }
}

}  // namespace eng
