/*
 * Draws the game onto the renderer's canvas and presents it; a screenshot draws first, so it needs
 * no earlier frame.
 */
#include "app/frame.h"

namespace app {

void draw_frame(eng::Game& g, eng::Renderer& r) {
    g.draw(r.canvas());
    r.present();
}

std::string save_screenshot(eng::Game& g, eng::Renderer& r, const std::string& path) {
    draw_frame(g, r);
    std::string why;
    if (r.screenshot(path, &why)) return {};
    return "cannot write screenshot " + (why.empty() ? path : why);
}

}  // namespace app
