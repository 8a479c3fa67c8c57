// The mission clocks: when each one acts, what a freeze does to its rhythm, the two hooks (a gate
// on counting, a score each step) and when the clock is drawn.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/canvas.h"
#include "kit/mission_clocks.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// Missions 49 and 50 fill in the clock's hooks as these do: a gate on counting, a score each step.
struct mira_49 : eng::Instance {
    double empezo = 0;
};
class reloj_juego49 : public mission_clock {
public:
    reloj_juego49() : mission_clock({30, 60, ClockZero::prompt, ClockOutcome::lose}) {}

protected:
    bool may_count() const override {
        const mira_49* sight = game().first<mira_49>();
        return sight && sight->empezo == 1;
    }
};
class reloj_juego50_ganar : public mission_clock {
public:
    reloj_juego50_ganar() : mission_clock({45, 60, ClockZero::prompt, ClockOutcome::win}) {}
    void step() override {
        Globals& gl = G(*this);
        gl.puntajeparcial = gl.puntajej[50];
        // In hundredths the sum is exact, so 25 seconds left is a true tie (4.5), rounded up to 5.
        gl.puntajej[50] = std::round((1000 - 22 * tiempo) / 100);
    }
};

class ClockTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<mira_49>("mira_49");
        g.kinds().add<reloj_juego49>("reloj_juego49");
        g.kinds().add<reloj_juego50_ganar>("reloj_juego50_ganar");
    }
    mission_clock& place(const std::string& kind) {
        return *static_cast<mission_clock*>(g.create(g.kinds().get(kind), 640, 60));
    }
};

TEST_F(ClockTest, EachClockActsWhenItsCountIsOver) {
    struct Case {
        const char* kind;
        int seconds, first_tick;
        bool late, wins;
    };
    const Case cases[] = {
        {"reloj_juego3", 60, 60, true, false},   {"reloj_juego7", 30, 30, true, false},
        {"reloj_juego14", 30, 60, false, false}, {"reloj_juego15", 45, 60, false, false},
        {"reloj_juego30", 20, 60, false, false}, {"reloj_juego39_ganador", 30, 60, false, true},
        {"reloj_juego42", 15, 60, false, false}, {"reloj_juego46", 60, 60, false, false},
        {"reloj_juego49", 30, 60, false, false}, {"reloj_juego50_ganar", 45, 60, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g.change_scene_now("room_t");
        g.create<mira_49>(0, 0)->empezo = 1;
        mission_clock& clock = place(c.kind);
        EXPECT_EQ(clock.tiempo, c.seconds);
        EXPECT_EQ(clock.alpha, 0.5);
        const int reaches_zero = c.first_tick + 60 * (c.seconds - 1);
        steps(reaches_zero - 1);
        EXPECT_EQ(clock.tiempo, 1);
        g.step();
        EXPECT_EQ(clock.tiempo, 0);
        double& outcome = c.wins ? gl().ganar : gl().perder;
        const double& other = c.wins ? gl().perder : gl().ganar;
        if (c.late) {
            // Zero stays on screen for one more second before the mission is lost.
            steps(59);
            EXPECT_EQ(outcome, 0);
            g.step();
        }
        EXPECT_EQ(outcome, 1);
        EXPECT_EQ(other, 0);
        outcome = 0;
    }
}

TEST_F(ClockTest, PromptZeroActsAgainOnEveryTickAtZeroEvenDuringAFreeze) {
    mission_clock& clock = place("reloj_juego14");
    clock.tiempo = 1;
    steps(60);
    ASSERT_EQ(gl().perder, 1);
    gl().perder = 0;
    gl().algo = 1;
    steps(59);
    EXPECT_EQ(gl().perder, 0) << "between ticks nothing happens";
    g.step();
    EXPECT_EQ(gl().perder, 1);
    EXPECT_EQ(clock.tiempo, 0);
}

TEST_F(ClockTest, AClockNeverOverturnsADecidedMission) {
    struct Case {
        const char* kind;
        bool already_won;
    };
    // The mission was decided in this step; the freeze sum has not caught up yet.
    for (const Case& c : {Case{"reloj_juego50_ganar", false}, Case{"reloj_juego39_ganador", false},
                          Case{"reloj_juego14", true}, Case{"reloj_juego3", true}}) {
        SCOPED_TRACE(c.kind);
        g.change_scene_now("room_t");
        gl().ganar = c.already_won ? 1 : 0;
        gl().perder = c.already_won ? 0 : 1;
        gl().algo = 0;
        mission_clock& clock = place(c.kind);
        clock.tiempo = 0;
        steps(60);
        EXPECT_EQ(gl().ganar + gl().perder, 1) << "only the first outcome stands";
    }
}

TEST_F(ClockTest, LateZeroWaitsForPlayBeforeItLoses) {
    mission_clock& clock = place("reloj_juego3");
    clock.tiempo = 0;
    gl().algo = 1;
    steps(180);
    EXPECT_EQ(gl().perder, 0);
    gl().algo = 0;
    steps(60);
    EXPECT_EQ(gl().perder, 1);
}

TEST_F(ClockTest, TicksDuringABriefingAreSkippedNotPostponed) {
    mission_clock& clock = place("reloj_juego15");
    gl().tuto = gl().algo = 1;
    steps(210);  // a briefing of 3.5 seconds
    gl().tuto = gl().algo = 0;
    EXPECT_EQ(clock.tiempo, 45);
    // The fourth tick of the scene's rhythm is the first counted: half a second after the briefing.
    EXPECT_EQ(steps_until([&] { return clock.tiempo < 45; }, 200), 30);
    EXPECT_EQ(clock.tiempo, 44);
}

TEST_F(ClockTest, APauseHoldsTheCountWhereItWas) {
    mission_clock& clock = place("reloj_juego42");
    steps(120);
    ASSERT_EQ(clock.tiempo, 13);
    gl().receso = gl().algo = 1;
    steps(600);
    EXPECT_EQ(clock.tiempo, 13);
    gl().receso = gl().algo = 0;
    steps(60);
    EXPECT_EQ(clock.tiempo, 12);
}

TEST_F(ClockTest, GatedClockWaitsForTheSightToStart) {
    mission_clock& clock = place("reloj_juego49");
    steps(180);
    EXPECT_EQ(clock.tiempo, 30) << "no sight at all";
    auto* sight = g.create<mira_49>(640, 360);
    steps(180);
    EXPECT_EQ(clock.tiempo, 30) << "the sight has not started";
    sight->empezo = 1;
    steps(60);
    EXPECT_EQ(clock.tiempo, 29);
    gl().algo = 1;
    steps(120);
    EXPECT_EQ(clock.tiempo, 29) << "a started sight does not count through a freeze";
}

TEST_F(ClockTest, SurvivalScoreRisesToTenAndRoundsATieUp) {
    mission_clock& clock = place("reloj_juego50_ganar");
    struct Case {
        double tiempo, score;
    };
    // 10 - 0.22 * tiempo, to the nearest whole number; 25 seconds left gives exactly 4.5.
    for (const Case& c : {Case{45, 0}, Case{40, 1}, Case{25, 5}, Case{24, 5}, Case{23, 5}, Case{5, 9}, Case{0, 10}}) {
        clock.tiempo = c.tiempo;
        g.step();
        EXPECT_EQ(gl().puntajej[50], c.score) << "tiempo " << c.tiempo;
        const double computed = gl().puntajej[50];
        g.step();
        EXPECT_EQ(gl().puntajeparcial, computed) << "the shown score lags one step";
    }
}

TEST_F(ClockTest, DrawnOnlyWhilePlayRuns) {
    auto renderer = eng::Renderer::headless(g.sprites(), g.assets().font_paths());
    place("reloj_juego46");
    const std::string shot = ::testing::TempDir() + "/kit_clock.png";
    // Pixels of the frame that are not the black the frame was cleared to.
    auto inked = [&] {
        g.draw(renderer->canvas());
        std::string error;
        EXPECT_TRUE(renderer->screenshot(shot, &error)) << error;
        SDL_Surface* raw = IMG_Load(shot.c_str());
        EXPECT_NE(raw, nullptr) << IMG_GetError();
        if (!raw) return -1;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        int n = 0;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) n += (row[x] & 0xFFFFFF) != 0;
        }
        SDL_FreeSurface(s);
        return n;
    };
    EXPECT_GT(inked(), 3000) << "the dial, at half opacity";
    gl().algo = 1;
    EXPECT_EQ(inked(), 0);
}

}  // namespace
