#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/file_writing.h"
#include "engine/renderer_choice.h"

namespace eng {

namespace {
// The encoder writes into memory first, so that the file itself is written by one checked path:
// SDL_image does not report a failed close, and a full disk would leave an empty picture behind.
size_t append_to_string(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}
Sint64 end_of_string(SDL_RWops* rw, Sint64 offset, int whence) {
    const auto length = Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    return offset == 0 && whence != RW_SEEK_SET ? length
                                                : SDL_SetError("a PNG in memory is written in order");
}

bool encode_png(SDL_Surface* s, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->hidden.unknown.data1 = &out;
    rw->write = append_to_string;
    rw->seek = end_of_string;
    const bool ok = IMG_SavePNG_RW(s, rw, 0) == 0;
    SDL_FreeRW(rw);
    return ok;
}

// Text needs SDL_ttf; its start is counted, so every renderer starts and ends its own share.
bool start_ttf() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    return true;
}

// Art is rasterised at the ratio of the largest picture the window can show to 1280×720, so it
// stays crisp when maximised; beyond twice the size the memory is not worth it on a phone.
double pick_raster_scale(SDL_Window* w, SDL_Renderer* r) {
    int ow = kScreenW, oh = kScreenH;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    double ratio = std::min(double(ow) / kScreenW, double(oh) / kScreenH);
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w)), &desktop) == 0)
        ratio = std::max(ratio, std::min(double(desktop.w) / kScreenW, double(desktop.h) / kScreenH));
    return std::clamp(ratio, 1.0, 2.0);
}
// A remembered size larger than the screen it opens on now (another monitor, a lower resolution)
// would put the window's edges out of reach.
WindowPlacement fit_on_display(WindowPlacement p) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        p.width = std::min(p.width, usable.w);
        p.height = std::min(p.height, usable.h);
    }
    return p;
}

// The icon is rasterised by the same SVG loader as the art, at the size window managers take
// before scaling down.
constexpr int kIconPixels = 64;

void set_icon(SDL_Window* w, const std::string& svg) {
    if (svg.empty()) return;
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, kIconPixels, kIconPixels) : nullptr;
    if (rw) SDL_RWclose(rw);
    // A window without its icon is still the game: the system's default stands in.
    if (!icon) {
        SDL_LogWarn(SDL_LOG_CATEGORY_VIDEO, "%s: no icon: %s", svg.c_str(), SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(w, icon);
    SDL_FreeSurface(icon);
}

constexpr Uint32 kSoftwareFlags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
constexpr Uint32 kAcceleratedFlags =
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;

// The OpenGL renderer string of the context an OpenGL-based SDL renderer made current.
std::string gl_renderer_of(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL's software renderer draws into the window's framebuffer, which SDL by default backs with an
// OpenGL texture; where OpenGL runs on the CPU that makes a second software rasteriser (some 70 ms
// to start, and a copy through it every frame). Plain shared memory is what is wanted then.
SDL_Renderer* create_software_renderer(SDL_Window* w) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(w, -1, kSoftwareFlags);
}

SDL_Renderer* create_renderer(SDL_Window* w) {
    const char* env = SDL_getenv("BRINDAVO_RENDERER");
    const RendererChoice choice = renderer_asked(env ? env : "");
    if (choice.kind == RendererKind::software ||
        (choice.kind == RendererKind::accelerated && gl_can_only_run_on_cpu(graphics_devices())))
        return create_software_renderer(w);
    if (choice.kind == RendererKind::named) SDL_SetHint(SDL_HINT_RENDER_DRIVER, choice.driver.c_str());
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, kAcceleratedFlags);
    if (r && choice.kind == RendererKind::accelerated && is_software_gl(gl_renderer_of(r))) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    return r ? r : create_software_renderer(w);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::headless(const SpriteBank& sprites, const FontFiles& fonts) {
    std::unique_ptr<Renderer> out(new Renderer());
    out->ttf_started_ = start_ttf();
    out->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out->surface_) throw std::runtime_error(std::string("frame surface: ") + SDL_GetError());
    out->renderer_ = SDL_CreateSoftwareRenderer(out->surface_);
    if (!out->renderer_) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    out->canvas_ = std::make_unique<Canvas>(out->renderer_, sprites, fonts, 1.0, out->surface_);
    return out;
}

std::unique_ptr<Renderer> Renderer::window(const SpriteBank& sprites, const FontFiles& fonts,
                                           const WindowLook& look) {
    std::unique_ptr<Renderer> out(new Renderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("video: ") + SDL_GetError());
    out->video_started_ = true;
    out->ttf_started_ = start_ttf();
    const WindowPlacement p = fit_on_display(look.placement);
    out->windowed_w_ = p.width;
    out->windowed_h_ = p.height;
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (p.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    out->window_ = SDL_CreateWindow(look.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    p.width, p.height, flags);
    if (!out->window_) throw std::runtime_error(std::string("window: ") + SDL_GetError());
    set_icon(out->window_, look.icon_svg);
    out->renderer_ = create_renderer(out->window_);
    if (!out->renderer_) throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(out->renderer_, kScreenW, kScreenH);

    const double scale = pick_raster_scale(out->window_, out->renderer_);
    out->frame_ = SDL_CreateTexture(out->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    int(kScreenW * scale), int(kScreenH * scale));
    if (!out->frame_) throw std::runtime_error(std::string("frame texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(out->frame_, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(out->renderer_, out->frame_);
    out->canvas_ = std::make_unique<Canvas>(out->renderer_, sprites, fonts, scale);
    return out;
}

Renderer::~Renderer() {
    // Textures belong to the renderer, the renderer to the window; fonts close before SDL_ttf ends.
    canvas_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttf_started_) TTF_Quit();
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::present() {
    if (!frame_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
}

SDL_Surface* Renderer::read_frame() const {
    SDL_RenderFlush(renderer_);
    if (!frame_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    int w = 0, h = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool Renderer::screenshot(const std::string& path, std::string* error) {
    SDL_Surface* s = read_frame();
    std::string png;
    const bool encoded = s && encode_png(s, png);
    if (s) SDL_FreeSurface(s);
    const std::string why = encoded ? write_whole_file(path, png) : path + ": " + SDL_GetError();
    if (!why.empty() && error) *error = why;
    return why.empty();
}

void Renderer::toggle_fullscreen() {
    if (!window_) return;
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window_, &windowed_w_, &windowed_h_);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Not every video driver restores the size a window had before it went fullscreen (one that
    // started fullscreen never had it shown).
    if (full) SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
}

WindowPlacement Renderer::placement() const {
    WindowPlacement p{windowed_w_, windowed_h_, false};
    if (!window_) return p;
    p.fullscreen =
        (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!p.fullscreen) SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

void Renderer::to_logical(int wx, int wy, double& lx, double& ly) const {
    if (!window_) {
        lx = wx;
        ly = wy;
        return;
    }
    int ww = kScreenW, wh = kScreenH;
    SDL_GetWindowSize(window_, &ww, &wh);
    const double scale = std::min(double(ww) / kScreenW, double(wh) / kScreenH);
    if (scale <= 0) {
        lx = ly = 0;
        return;
    }
    lx = (wx - (ww - kScreenW * scale) / 2) / scale;
    ly = (wy - (wh - kScreenH * scale) / 2) / scale;
}

}  // namespace eng
