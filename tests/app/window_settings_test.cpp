// The window's remembered size: what a file says, what a broken file falls back to, and a window
// session that comes back as it was left.
#include "app/window_settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/session.h"
#include "app_test_game.h"
#include "run_program_helpers.h"

namespace {

// Checks the remembered window size at two levels: a table of file texts goes straight through
// read_window_settings, while the last test carries one file through two whole sessions. There the
// first session reads the size, goes fullscreen and stores its placement with remember_window; it
// is closed before the second opens on the same folder.
struct FileCase {
    const char* text;  // nullptr: no file
    int width, height;
    bool fullscreen;
};

TEST(WindowSettings, ReadsEachKeyOnItsOwnAndFallsBackOnWhatIsNoWindowSize) {
    // A refused key falls back alone: in the third row width 100 becomes 1280 while height 540 is
    // kept. A fullscreen value of 2 reads as false.
    const FileCase cases[] = {
        {nullptr, 1280, 720, false},
        {"[window]\nwidth=900\nheight=540\nfullscreen=1\n", 900, 540, true},
        {"[window]\nwidth=100\nheight=540\n", 1280, 540, false},      // too small to read
        {"[window]\nwidth=900.5\nheight=99999\n", 1280, 720, false},  // not a size
        {"[window]\nwidth=-900\nfullscreen=2\n", 1280, 720, false},
        {"[other]\nwidth=900\n", 1280, 720, false},
        {"garbage\x01\n", 1280, 720, false},
    };
    for (const FileCase& c : cases) {
        apptest::TempDir dir("brindavo_window_settings");
        // A null text leaves the folder empty, which is the case of a first start.
        if (c.text) dir.write(app::kWindowSettingsFile, c.text);
        const eng::WindowPlacement p = app::read_window_settings(dir.file(""));
        EXPECT_EQ(p.width, c.width) << (c.text ? c.text : "no file");
        EXPECT_EQ(p.height, c.height) << (c.text ? c.text : "no file");
        EXPECT_EQ(p.fullscreen, c.fullscreen) << (c.text ? c.text : "no file");
    }
}

TEST(WindowSettings, NoSavesFolderReadsTheDefaultAndWritesNothing) {
    EXPECT_EQ(app::read_window_settings("").width, eng::kScreenW);
    // With no folder to write to, skipping the write counts as success, not as a failed save.
    EXPECT_TRUE(app::write_window_settings("", {900, 540, true}));
}

TEST(WindowSettings, AWindowComesBackAtTheSizeAndFullscreenStateItWasLeftIn) {
    apptest::TempDir dir("brindavo_window_settings");
    // Joining an empty name gives the folder itself with a trailing separator.
    const std::string saves = dir.file("");
    dir.write(app::kWindowSettingsFile, "[window]\nwidth=900\nheight=540\n");
    {
        app::Session session({app::Display::window, "en", 1, saves}, apptest::install_test_game);
        SDL_Window* w = session.renderer().window_handle();
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(SDL_GetWindowTitle(w), "Brindavo");
        int width = 0, height = 0;
        SDL_GetWindowSize(w, &width, &height);
        EXPECT_EQ(width, 900);
        EXPECT_EQ(height, 540);
        session.renderer().toggle_fullscreen();
        ASSERT_TRUE(session.remember_window());
    }
    // Fullscreen, it still remembers the size to return to.
    const eng::WindowPlacement saved = app::read_window_settings(saves);
    EXPECT_EQ(saved.width, 900);
    EXPECT_EQ(saved.height, 540);
    EXPECT_TRUE(saved.fullscreen);
    {
        app::Session session({app::Display::window, "en", 1, saves}, apptest::install_test_game);
        EXPECT_TRUE(session.renderer().placement().fullscreen);
        // Leaving fullscreen must bring back 900×540, a size this session has so far only read
        // from the file.
        session.renderer().toggle_fullscreen();
        const eng::WindowPlacement back = session.renderer().placement();
        EXPECT_FALSE(back.fullscreen);
        EXPECT_EQ(back.width, 900);
        EXPECT_EQ(back.height, 540);
    }
}

}  // namespace
