#include "app/window_run.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/frame.h"
#include "app/step_clock.h"
#include "app/touch_input.h"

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

void run_window(InputFeed& feed, eng::Renderer& r) {
    eng::Game& g = feed.game();
    TouchInput touch(window_mapping());
    StepClock clock;
    const double ticks_per_second = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) touch.handle(e);
        if (touch.quit_requested() || g.platform().quit_requested()) return;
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
        if (due == 0) {
            // Nothing has changed since the last frame: without vsync (the software renderer, or
            // a driver that ignores it) drawing it again would spin a core for nothing.
            SDL_Delay(Uint32(std::max(1.0, std::floor(clock.seconds_to_next_step() * 1000))));
            continue;
        }
        draw_frame(g, r);
    }
}

}  // namespace app
