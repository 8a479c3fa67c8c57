#pragma once
#include "app/input_feed.h"
#include "engine/render/renderer.h"

namespace app {

// Plays the game in its window until it is closed: 60 steps per second of real time, one frame
// drawn per turn of the loop.
void run_window(InputFeed& feed, eng::Renderer& r);

}  // namespace app
