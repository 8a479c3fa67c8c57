#include "app/window_run.h"

#include <algorithm>
#include <cmath>

#include "app/frame.h"
#include "engine/game.h"
#include "engine/platform.h"

namespace app {

namespace {

PointerMapping window_mapping() {
    PointerMapping m;
    // With a logical size set, SDL's renderer maps both into the letterboxed 1280x720 area: mouse
    // events arrive in scene units, fingers normalised to that area.
    m.mouse = [](int x, int y) { return std::pair<double, double>(x, y); };
    m.finger = [](float nx, float ny) {
        return std::pair<double, double>(nx * eng::kScreenW, ny * eng::kScreenH);
    };
    return m;
}

}  // namespace

WindowLoop::WindowLoop(InputFeed& feed, eng::Renderer& r)
    : feed_(feed),
      r_(r),
      touch_(window_mapping()),
      ticks_per_second_(double(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()) {}

WindowLoop::Turn WindowLoop::tick() {
    eng::Game& g = feed_.game();
    SDL_Event e;
    while (SDL_PollEvent(&e)) touch_.handle(e);
    if (touch_.quit_requested() || g.platform().quit_requested()) return Turn::quit;
    if (touch_.take_fullscreen_toggle()) r_.toggle_fullscreen();

    const Uint64 now = SDL_GetPerformanceCounter();
    const int due = clock_.advance(double(now - last_) / ticks_per_second_);
    last_ = now;
    for (int k = 0; k < due; ++k) {
        if (k == 0)
            for (const eng::InputEvent& ev : touch_.take()) feed_.push(ev);
        feed_.before_step();
        g.step();
    }
    // Nothing has changed since the last frame: drawing it again would only cost time.
    if (due == 0) return Turn::idle;
    draw_frame(g, r_);
    return Turn::drew;
}

void run_window(InputFeed& feed, eng::Renderer& r) {
    WindowLoop loop(feed, r);
    for (WindowLoop::Turn t = loop.tick(); t != WindowLoop::Turn::quit; t = loop.tick()) {
        // Without vsync (the software renderer, or a driver that ignores it) an idle turn would
        // spin a core for nothing.
        if (t == WindowLoop::Turn::idle)
            SDL_Delay(Uint32(std::max(1.0, std::floor(loop.seconds_to_next_step() * 1000))));
    }
}

}  // namespace app
