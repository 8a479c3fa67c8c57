#pragma once
// Plays one mission the way a player meets it: the whole game installed, the mission entered from
// the hub, its briefing dismissed, then touches at steps. Bots read only what a player sees: the
// positions of instances on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "tests/installed_game.h"

namespace missiontest {

class MissionRun {
public:
    MissionRun(const std::string& scene, uint64_t seed)
        : data_dir_(std::filesystem::temp_directory_path() /
                    // ctest runs test processes side by side: the pid keeps their folders apart.
                    ("brindavo_mission_" + scene + "_" + std::to_string(seed) + "_" +
                     std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)))),
          installed_(created(data_dir_), seed),
          g_(installed_.game) {
        const std::string error = app::start_game(g_, installed_.startup, scene);
        EXPECT_EQ(error, "") << error;
    }
    ~MissionRun() {
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }
    MissionRun(const MissionRun&) = delete;
    MissionRun& operator=(const MissionRun&) = delete;

    eng::Game& game() { return g_; }
    Globals& globals() { return G(g_); }
    eng::RecordingPlatform& platform() { return installed_.platform; }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) g_.step();
    }
    void press(double x, double y) { g_.push_input({eng::InputEvent::Type::press, x, y}); }
    void move(double x, double y) { g_.push_input({eng::InputEvent::Type::move, x, y}); }
    void release(double x, double y) { g_.push_input({eng::InputEvent::Type::release, x, y}); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }

    // Waits for the briefing (passing through the hub raised it), releases a touch to close it, and
    // returns once play runs.
    void dismiss_briefing() {
        for (int i = 0; i < 120 && globals().tuto == 0; ++i) step();
        ASSERT_EQ(globals().tuto, 1) << "the mission opened without its briefing";
        step(30);
        tap(640, 360);
        for (int i = 0; i < 10 && globals().algo != 0; ++i) step();
        ASSERT_EQ(globals().algo, 0) << "play did not start after the briefing";
    }

    bool ended() { return globals().ganar == 1 || globals().perder == 1; }

    // Steps until won or lost, at most max_steps; `each_step` (the bot) runs before every step.
    template <class Bot>
    void play_until_end(int max_steps, Bot&& each_step) {
        for (int i = 0; i < max_steps && !ended(); ++i) {
            each_step(*this);
            step();
        }
    }

    // Steps until `done` holds, at most `limit` steps; the steps taken, or -1 when it never held.
    template <class Done>
    int steps_until(int limit, Done&& done) {
        for (int n = 1; n <= limit; ++n) {
            step();
            if (done()) return n;
        }
        return -1;
    }

    // How many times `sound` started since the last call (any sound started meanwhile is taken).
    int times_started(const std::string& sound) {
        const std::vector<std::string> started = g_.sounds().take_started();
        return int(std::count(started.begin(), started.end(), sound));
    }

    std::vector<eng::Instance*> all(const std::string& kind) const { return g_.all(g_.kinds().get(kind)); }
    eng::Instance* first(const std::string& kind) const { return g_.first(g_.kinds().get(kind)); }

private:
    static std::string created(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        return dir.string();
    }

    std::filesystem::path data_dir_;
    InstalledGame installed_;
    eng::Game& g_;
};

// The fixed seeds every mission's bot must win on.
inline const std::vector<uint64_t> kBotSeeds = {1, 2, 3, 4, 5};

}  // namespace missiontest
