// The window loop, end to end on SDL's dummy video driver: events in, steps run, the session recorded.
#include "app/window_run.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/recorder.h"
#include "app/session.h"
#include "app_test_game.h"
#include "run_program_helpers.h"

namespace {

// Drives the real window loop from opening to closing: a left click waits in SDL's queue before
// the loop starts, a timer queues the quit 400 ms later, and the test then compares steps, game
// state and recorded text. The feed ties the loop to both game and recorder, so the game is
// started and the feed built first.
Uint32 push_quit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Zero tells SDL not to run the timer again, so one quit is pushed.
    return 0;
}

void push_click(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = 0;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(WindowRun, ClicksReachTheGameAndTheRecordingUntilTheWindowCloses) {
    apptest::TempDir dir("brindavo_window_run");
    app::Session session({app::Display::window, "en", 3, dir.file("saves")}, apptest::install_test_game);
    eng::Game& g = session.game();
    ASSERT_EQ(app::start_game(g, session.startup(), ""), "");
    std::ostringstream recording;
    app::Recorder recorder(recording, 3);
    app::InputFeed feed(g, &recorder);

    app::SdlSubsystems timer(SDL_INIT_TIMER);
    SDL_PumpEvents();
    // Pumping first brings events left from opening the window into the queue, where the flush can
    // drop them; the click must come after.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push_click(SDL_MOUSEBUTTONDOWN, 640, 360);
    push_click(SDL_MOUSEBUTTONUP, 640, 360);
    const SDL_TimerID quit_timer = SDL_AddTimer(400, push_quit, nullptr);
    ASSERT_NE(quit_timer, 0) << SDL_GetError();
    app::run_window(feed, session.renderer());

    EXPECT_GE(g.steps(), 1);
    EXPECT_EQ(apptest::globals_of(g).toques, 1);
    EXPECT_EQ(recording.str(), "seed 3\n1 press 640 360\n1 release 640 360\n");
}
