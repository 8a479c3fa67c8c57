// The overlays are laid out on the screen, not in the world: a scrolled or shaken view must not
// move what is drawn nor what the finger has to hit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "overlay_fixture.h"
#include "overlays/briefing.h"
#include "overlays/briefing_texts.h"
#include "overlays/lose_overlay.h"
#include "overlays/pause_dialog.h"
#include "overlays/win_overlay.h"
#include "tests/frame_pixels.h"

namespace {

using scenariotest::Rgb;

class OverlayRender : public overlaytest::OverlayGameTest {
protected:
    scenariotest::FramePixels frame;

    // On white, so the darkening layer shows as grey.
    void draw_frame() {
        g().background_color = eng::kWhite;
        frame.draw(g());
    }
    Rgb at(int x, int y) const { return frame.at(x, y); }
};

TEST_F(OverlayRender, PauseDialogDrawsAndAnswersOnTheScreenWhateverTheView) {
    play_mission();
    g().view.x = 500;  // a scene wider than the screen, scrolled
    g().view.y = 40;
    back_key();
    step(60);
    draw_frame();
    // Dimmed white at the edge of the screen, far from every panel.
    const Rgb edge = at(20, 700);
    EXPECT_LT(edge.r, 110);
    EXPECT_GT(edge.r, 40);
    // The resume button, green, where the dialog put it on the screen.
    const Rgb resume = at(600, 515);
    EXPECT_GT(resume.g, resume.r + 60);
    EXPECT_GT(resume.g, resume.b + 60);

    tap(640, 530);
    step(5);
    EXPECT_EQ(gl().receso, 0);
}

TEST_F(OverlayRender, BriefingTypesAccentedTextIntoThePanel) {
    platform.device_language = "es";
    make_game();
    enter_mission_from_hub();
    step(45);
    draw_frame();
    int before = 0;
    for (int y = 250; y < 340; ++y)
        for (int x = 200; x < 1080; ++x) before += at(x, y).r > 200 ? 1 : 0;
    step(300);
    ASSERT_TRUE(first<explicativo>()->complete());
    draw_frame();
    int after = 0;
    for (int y = 250; y < 340; ++y)
        for (int x = 200; x < 1080; ++x) after += at(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(after, before + 500) << "the typed goal shows as light letters on the dark panel";
}

// Every goal and title of the game, in both languages, stays inside the frame it is typed into.
TEST_F(OverlayRender, EveryBriefingFitsInsideItsPanelAndTitleBanner) {
    auto renderer = eng::Renderer::headless(g().sprites(), g().assets().font_paths());
    eng::Canvas& c = renderer->canvas();
    const eng::Sprite& panel = g().sprites().get("spr_explicativo");
    const eng::Sprite& banner = g().sprites().get("spr_titulo_tuto");
    const double margin = 24;  // the gold frame and a little air inside it
    const double panel_room = 1.3 * panel.box.width() - 2 * margin;
    const double panel_depth = 1.3 * (panel.box.b - panel.yorigin) + 82 - margin;
    const double banner_room = banner.box.width() - 2 * 2 * margin;
    for (const Briefing& b : load_briefings(briefings_path(g().assets()))) {
        SCOPED_TRACE("mission " + std::to_string(b.n));
        for (const std::string* text : {&b.es, &b.en}) {
            const eng::TextSize size = c.text_size(eng::FontId::font0, *text);
            EXPECT_LE(size.w, panel_room) << *text;
            EXPECT_LE(size.h, panel_depth) << *text;
        }
        EXPECT_LE(c.text_size(eng::FontId::font1, b.title).w, banner_room) << b.title;
    }
}

// Every praise and taunt stays between the ornaments at the ends of its panel.
TEST_F(OverlayRender, EveryPhraseFitsBetweenItsPanelsOrnaments) {
    auto renderer = eng::Renderer::headless(g().sprites(), g().assets().font_paths());
    eng::Canvas& c = renderer->canvas();
    const double ornament = 76;  // from each end of the panel, in its own units
    for (const char* panel : {"spr_win", "spr_lose"}) {
        const double room = 1.2 * (g().sprites().get(panel).box.width() - 2 * ornament);
        const auto phrases = panel == std::string("spr_win") ? praise_phrases : taunt_phrases;
        for (double idioma : {0.0, 1.0})
            for (const char* phrase : phrases(idioma))
                EXPECT_LE(c.text_size(eng::FontId::font1, phrase).w, room) << panel << ": " << phrase;
    }
}

}  // namespace
