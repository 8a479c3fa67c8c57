#include "app/host_loop.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/control_session.h"
#include "app/window_run.h"

namespace app {

namespace {

struct HostedLoop {
    std::function<void()> at_end;
    // Both refer into what at_end holds, so they go first.
    std::unique_ptr<WindowLoop> loop;
    std::unique_ptr<ControlSession> control;
    std::string answer;  // kept until the page has read it
};

void one_turn(void* arg) {
    auto* hosted = static_cast<HostedLoop*>(arg);
    if (hosted->loop->tick() != WindowLoop::Turn::quit) return;
    emscripten_cancel_main_loop();
    hosted->at_end();
    delete hosted;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* brindavo_control(void* loop, const char* line) {
    auto* hosted = static_cast<HostedLoop*>(loop);
    hosted->answer = hosted->control->answer(line);
    return hosted->answer.c_str();
}

// clang-format off
EM_JS(void, offer_control, (void* hosted), {
    Module.brindavoControl = function(line) {
        return ccall("brindavo_control", "string", ["number", "string"], [hosted, line]);
    };
});
// clang-format on

void hand_loop_to_host(InputFeed& feed, eng::Renderer& r, std::function<void()> at_end) {
    auto* hosted = new HostedLoop{std::move(at_end),
                                  std::make_unique<WindowLoop>(feed, r),
                                  std::make_unique<ControlSession>(feed, r),
                                  {}};
    offer_control(hosted);
    // 0 frames per second: the browser's own display rate (requestAnimationFrame); the step clock
    // turns whatever that is into 60 steps per second.
    emscripten_set_main_loop_arg(one_turn, hosted, 0, 0);
}

}  // namespace app
