// The score display, the tap button and the scan line, in a real game; the lamps are read back
// from the drawn frame.
#include <SDL.h>

#include <cmath>

#include "core/boton.h"
#include "core/line.h"
#include "core/pantalla.h"
#include "core_fixture.h"
#include "engine/canvas.h"

using namespace coretest;

namespace {

class WidgetsTest : public CoreGameTest {
protected:
    void SetUp() override {
        CoreGameTest::SetUp();
        g().scenes().add({"room_widgets", "", nullptr});
        g().start("room_widgets");
    }
};

// A lit lamp is bright red at its centre; an unlit socket is dark.
int lit_lamps(eng::Game& game, eng::Renderer& r) {
    game.draw(r.canvas());
    SDL_Renderer* sdl = r.canvas().raw();
    SDL_RenderFlush(sdl);
    int lit = 0;
    for (double x : pantalla::kLampX) {
        uint32_t px = 0;
        const SDL_Rect at{int(x), int(pantalla::kLampY), 1, 1};
        EXPECT_EQ(0, SDL_RenderReadPixels(sdl, &at, SDL_PIXELFORMAT_ARGB8888, &px, 4)) << SDL_GetError();
        const int red = (px >> 16) & 0xFF, green = (px >> 8) & 0xFF;
        if (red > 200 && green < 160) ++lit;
    }
    return lit;
}

}  // namespace

TEST_F(WidgetsTest, LampsFollowTheScoreAtEveryDrawing) {
    auto renderer = eng::Renderer::headless(g().sprites(), g().assets().font_paths());
    g().create<pantalla>(640, 679);
    struct Case {
        double score;
        int lit;
    };
    // Falling values too: each drawing shows the score of that moment.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{3.5, 3}, Case{10, 10}, Case{12, 10}, Case{7, 7},
                          Case{2, 2}, Case{-1, 0}, Case{0.99, 0}}) {
        gl().puntajeparcial = c.score;
        EXPECT_EQ(lit_lamps(g(), *renderer), c.lit) << "score " << c.score;
    }
}

TEST_F(WidgetsTest, ButtonShowsThePressedLookWhileAFingerIsDown) {
    auto* b = g().create<boton>(640, 500);
    const eng::Sprite* released = &g().sprites().get("spr_boton_sube");
    const eng::Sprite* pressed = &g().sprites().get("spr_boton_baja");
    EXPECT_EQ(b->sprite, released);
    EXPECT_EQ(b->frame, 0);
    step(2);
    EXPECT_EQ(b->frame, 2);
    step(5);
    EXPECT_EQ(b->frame, 3) << "it comes to rest on frame 3";

    g().push_input({eng::InputEvent::Type::press, 10, 10});
    step(3);
    EXPECT_EQ(b->sprite, pressed);
    EXPECT_EQ(b->frame, 3);
    g().push_input({eng::InputEvent::Type::release, 10, 10});
    g().step();
    EXPECT_EQ(b->sprite, released);
    EXPECT_EQ(b->frame, 3) << "the frame is never set back";
}

TEST_F(WidgetsTest, ButtonPressedBeforeItRestsStillCountsUpToThree) {
    auto* b = g().create<boton>(640, 500);
    g().push_input({eng::InputEvent::Type::press, 10, 10});
    g().step();
    EXPECT_EQ(b->sprite, &g().sprites().get("spr_boton_baja"));
    EXPECT_EQ(b->frame, 1) << "a step of the pressed look: only the hold advances it";
    step(5);
    EXPECT_EQ(b->frame, 3);
}

TEST_F(WidgetsTest, LineDriftsDownWithAJitterAndSometimesZigzags) {
    auto* l = g().create<line>(640, 100);
    ASSERT_TRUE(l->has_body());
    const eng::Sprite* zig = &g().sprites().get("spr_line_zigzag");
    int zigzags = 0, still = 0;
    const int n = 150;
    for (int i = 0; i < n; ++i) {
        const double before = l->y;
        g().step();
        // The body holds its position in single precision, so the step is exact only to that.
        const double dy = l->y - before;
        const bool stood = std::abs(dy) < 1e-3, moved = std::abs(dy - 4) < 1e-3;
        EXPECT_TRUE(stood || moved) << dy;
        still += stood;
        EXPECT_TRUE(l->frame == 0 || l->frame == 1);
        EXPECT_EQ(l->sprite == zig, l->zigzag == 1);
        zigzags += l->zigzag == 1;
    }
    EXPECT_GT(still, n / 4);
    EXPECT_LT(still, 3 * n / 4);
    EXPECT_GT(zigzags, n / 10);  // one step in five on average
    EXPECT_LT(zigzags, n / 3);
}

TEST_F(WidgetsTest, LineLeavingTheBottomIsReplacedAtTheTopInThatStep) {
    g().create<line>(640, 727);
    g().physics().paused = true;  // frozen play does not stop it
    for (int i = 0; i < 50 && g().first<line>()->y > 700; ++i) {
        g().step();
        ASSERT_EQ(g().count<line>(), 1);
    }
    const line* fresh = g().first<line>();
    EXPECT_EQ(fresh->x, 640);
    EXPECT_EQ(fresh->y, 0);
    g().step();
    EXPECT_TRUE(fresh->y == 0 || fresh->y == 4) << "and the new one runs on";
}
