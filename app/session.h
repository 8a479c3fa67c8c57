#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/startup.h"
#include "engine/game.h"
#include "engine/instance.h"
#include "engine/platform.h"
#include "engine/render/renderer.h"
#if defined(__EMSCRIPTEN__)
#include "engine/web_platform.h"
#endif

namespace app {

// SDL subsystems held for as long as a session lives; SDL counts them, so sessions may overlap.
class SdlSubsystems {
public:
    explicit SdlSubsystems(uint32_t flags);
    ~SdlSubsystems();
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

private:
    uint32_t flags_;
};

enum class Display { none, headless, window };

#if defined(__EMSCRIPTEN__)
using ThisPlatform = eng::WebPlatform;
#else
using ThisPlatform = eng::DesktopPlatform;
#endif

struct SessionSettings {
    Display display = Display::headless;
    std::string lang;  // empty: the device's language
    uint64_t seed = 1;
    std::string data_dir;        // empty: the platform's folder for this game's saves
    std::string data_root = {};  // the game's data; empty: found as eng::find_data_root finds it
};

// One installed game and what it runs on: SDL, the platform, the renderer. Construction throws
// std::runtime_error with a one-line reason when any of them cannot be had.
class Session {
public:
    Session(const SessionSettings& settings, const Installer& install);
    ~Session();

    eng::Game& game() { return game_; }
    eng::Renderer& renderer() { return *renderer_; }
    const Startup& startup() const { return startup_; }
    const eng::DesktopPlatform& platform() const { return platform_; }
    // Makes the folder for saved files; throws std::runtime_error when it cannot be had.
    void make_data_dir() const;
    // Writes the window's size and fullscreen state for the next run (a window session only);
    // false when the file could not be written.
    bool remember_window() const;

private:
    // Members in the order they must come up; they go down in reverse.
    SdlSubsystems sdl_;
    ThisPlatform platform_;
    eng::Game game_;
    Startup startup_;
    std::unique_ptr<eng::Renderer> renderer_;
    std::string data_dir_;
};

}  // namespace app
