// The front screens as a player sees them: each scene draws, and the things to touch are where
// their touch areas are and look the way their state says.
#include <SDL.h>

#include <cstdint>
#include <set>

#include "engine/render/canvas.h"
#include "screens/bar_buttons.h"
#include "screens/play_button.h"
#include "screens/policy_widgets.h"
#include "screens/reset_screen.h"
#include "screens_fixture.h"
#include "tests/frame_pixels.h"

namespace {

using scenariotest::Rgb;

class ScreensRender : public screentest::ScreensTest {
protected:
    scenariotest::FramePixels frame;

    void draw_frame() { frame.draw(g()); }
    Rgb at(double x, double y) const { return frame.at(x, y); }
    // Colours in a coarse grid over the frame: a blank or half-drawn scene has very few.
    size_t colours() const {
        std::set<uint32_t> seen;
        for (int y = 0; y < eng::kScreenH; y += 8)
            for (int x = 0; x < eng::kScreenW; x += 8) seen.insert(frame.raw(x, y) & 0xF0F0F0);
        return seen.size();
    }
    static bool greenish(Rgb c) { return c.g > c.r + 50 && c.g > c.b + 50; }
    static bool reddish(Rgb c) { return c.r > c.g + 80 && c.r > c.b + 80; }
    static bool greyish(Rgb c) { return std::abs(c.r - c.g) < 25 && std::abs(c.g - c.b) < 30; }
};

TEST_F(ScreensRender, MenuShowsItsButtonsWhereTheyAreTouched) {
    settled_menu();
    draw_frame();
    EXPECT_GT(colours(), 60u);
    const play& p = only<play>();
    EXPECT_TRUE(greenish(at(p.x - 110, p.y - 16))) << "the play button's face";
    const Rgb sound = at(only<snd>().x - 30, only<snd>().y + 20);
    EXPECT_GT(sound.b, sound.r + 60) << "the sound switch shows blue while sound is on";
    EXPECT_TRUE(reddish(at(only<x_exit>().x - 30, only<x_exit>().y + 20)));

    gl().sonido = 0;
    step();
    draw_frame();
    EXPECT_TRUE(greyish(at(only<snd>().x - 30, only<snd>().y + 20))) << "and grey while it is off";
}

TEST_F(ScreensRender, PolicyPlayButtonLooksDisabledUntilTheBoxIsTicked) {
    start();
    step(2);
    draw_frame();
    EXPECT_GT(colours(), 40u);
    const play_policy& button = only<play_policy>();
    const double x = button.x + 90, y = button.y + 10;
    EXPECT_TRUE(greyish(at(x, y)));
    tap(only<checkbox>());
    draw_frame();
    EXPECT_TRUE(greenish(at(x, y)));
}

TEST_F(ScreensRender, ResetScreenDimsTheMenuUnderItsPanel) {
    settled_menu();
    draw_frame();
    const auto brightness = [](Rgb c) { return c.r + c.g + c.b; };
    const int undimmed = brightness(at(1240, 300));
    g().goto_scene("room_reset");
    step(120);
    draw_frame();
    EXPECT_GT(colours(), 20u);
    EXPECT_TRUE(reddish(at(only<resetsi>().x + 90, only<resetsi>().y)));
    EXPECT_TRUE(greenish(at(only<resetno>().x + 90, only<resetno>().y)));
    EXPECT_LT(brightness(at(1240, 300)), undimmed / 2);
}

}  // namespace
