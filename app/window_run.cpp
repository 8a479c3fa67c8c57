#include "app/window_run.h"

#include <SDL.h>

#include <cmath>

#include "app/frame.h"
#include "app/step_clock.h"
#include "app/touch_input.h"

namespace app {

namespace {

PointerMapping window_mapping(eng::Renderer& r) {
    PointerMapping m;
    // The renderer's logical size already brings mouse events into scene units.
    m.mouse = [](int x, int y) { return std::pair<double, double>(x, y); };
    // Fingers come normalised to the whole window, letterbox included.
    m.finger = [&r](float nx, float ny) {
        int w = 0, h = 0;
        SDL_GetWindowSize(r.window_handle(), &w, &h);
        std::pair<double, double> at;
        r.to_logical(int(std::lround(nx * w)), int(std::lround(ny * h)), at.first, at.second);
        return at;
    };
    return m;
}

}  // namespace

void run_window(InputFeed& feed, eng::Renderer& r) {
    eng::Game& g = feed.game();
    TouchInput touch(window_mapping(r));
    StepClock clock;
    const double ticks_per_second = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) touch.handle(e);
        if (touch.quit_requested()) return;
        if (touch.take_fullscreen_toggle()) r.toggle_fullscreen();

        const Uint64 now = SDL_GetPerformanceCounter();
        const int due = clock.advance(double(now - last) / ticks_per_second);
        last = now;
        for (int k = 0; k < due; ++k) {
            if (k == 0)
                for (const eng::InputEvent& ev : touch.take()) feed.push(ev);
            feed.before_step();
            g.step();
        }
        draw_frame(g, r);
        // Without vsync (some drivers ignore it) an idle turn would spin a core at full speed.
        if (due == 0) SDL_Delay(1);
    }
}

}  // namespace app
