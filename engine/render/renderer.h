#pragma once
#include <memory>
#include <string>

#include "engine/render/canvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// A window's size when it is not fullscreen, and whether it is fullscreen.
struct WindowPlacement {
    int width = kScreenW, height = kScreenH;
    bool fullscreen = false;
};

// How a window comes up.
struct WindowLook {
    std::string title;
    std::string icon_svg;  // the icon file; empty: the system's default
    WindowPlacement placement;
};

// Where frames are drawn: a window (letterboxed 1280×720) or, headless, a software surface in memory.
class Renderer {
public:
    static std::unique_ptr<Renderer> headless(const SpriteBank& sprites, const FontFiles& fonts);
    static std::unique_ptr<Renderer> window(const SpriteBank& sprites, const FontFiles& fonts,
                                            const WindowLook& look);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Canvas& canvas() { return *canvas_; }
    void present();
    // Writes the last drawn frame as a PNG; false (with SDL's error) on failure.
    bool screenshot(const std::string& path, std::string* error = nullptr);
    SDL_Window* window_handle() const { return window_; }
    void toggle_fullscreen();
    // What the window is now, its size as it is when not fullscreen (to come back as it was left).
    WindowPlacement placement() const;
    // Window pixels to scene units (the letterbox taken off). SDL already maps mouse events to
    // scene units once a logical size is set; this is for coordinates it leaves alone.
    void to_logical(int wx, int wy, double& lx, double& ly) const;

private:
    Renderer() = default;
    // The frame as an ARGB surface the caller frees; nullptr with SDL's error on failure.
    SDL_Surface* read_frame() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    // In a window the scene is drawn into this texture and copied, letterboxed, at present(), so
    // that the finished frame can still be read back after it has been shown.
    SDL_Texture* frame_ = nullptr;
    // SDL does not say what size a fullscreen window returns to, so it is noted on the way in.
    int windowed_w_ = kScreenW, windowed_h_ = kScreenH;
    bool video_started_ = false;
    bool ttf_started_ = false;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace eng
