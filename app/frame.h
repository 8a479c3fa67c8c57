#pragma once
#include <string>

#include "engine/instance.h"
#include "engine/render/renderer.h"

namespace app {

// Draws the game's present state; drawing never changes it, so a run may draw as seldom as it likes.
void draw_frame(eng::Game& g, eng::Renderer& r);
// Draws the present state and writes it as a PNG; returns the one-line reason on failure.
std::string save_screenshot(eng::Game& g, eng::Renderer& r, const std::string& path);

}  // namespace app
