#pragma once
#include <functional>

#include "app/input_feed.h"
#include "engine/render/renderer.h"

namespace app {

// A browser owns the loop: the page calls the program back once per display frame, and blocking
// in a loop of our own would freeze the page.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kHostOwnsTheLoop = true;
#else
inline constexpr bool kHostOwnsTheLoop = false;
#endif

// Hands the window's loop to the host, which runs one turn of it per display frame from now on.
// Should the game ask to end, the loop stops and `at_end` runs; `at_end` also keeps alive the feed,
// the renderer and whatever else the loop refers to. The page's own scripts (the browser tests)
// reach the running game through the control protocol, as Module.brindavoControl(line).
void hand_loop_to_host(InputFeed& feed, eng::Renderer& r, std::function<void()> at_end);

}  // namespace app
