#include "app/session.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

#include "app/window_settings.h"
#include "engine/assets.h"
#include "engine/audio/audio.h"

namespace app {

namespace {

uint32_t subsystems_for(Display d) {
    // Headless runs still start the (dummy) drivers: fonts and images need no window, but the
    // renderer and the sound bank are written against initialised SDL.
    if (d == Display::headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    return d == Display::none ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS;
}

// The folder is only named here; it is made once the run is sure to go ahead, so that a mistake
// in the command line leaves nothing behind on the disk.
std::string resolve_data_dir(const std::string& asked) {
    if (asked.empty()) {
        char* pref = SDL_GetPrefPath("brindavo", "brindavo");
        if (!pref)
            throw std::runtime_error(std::string("no folder for saved files (") + SDL_GetError() +
                                     "); name one with --data-dir");
        std::string dir = pref;
        SDL_free(pref);
        return dir;
    }
    return asked;
}

}  // namespace

SdlSubsystems::SdlSubsystems(uint32_t flags) : flags_(flags) {
    if (SDL_InitSubSystem(flags_) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
}

SdlSubsystems::~SdlSubsystems() {
    SDL_QuitSubSystem(flags_);
}

Session::Session(const SessionSettings& settings, const Installer& install)
    : sdl_(subsystems_for(settings.display)),
      platform_(settings.lang, settings.display == Display::window ? ThisPlatform::Outside::act
                                                                   : ThisPlatform::Outside::note_only),
      game_(platform_, settings.seed) {
    // Nothing is played without a display (a sound export), so nothing is saved either.
    data_dir_ = settings.display == Display::none ? "" : resolve_data_dir(settings.data_dir);
    game_.set_assets(eng::Assets(settings.data_root.empty() ? eng::find_data_root("", eng::program_dir())
                                                            : settings.data_root));
    install(game_, InstallContext{data_dir_, [this] { platform_.saves_written(); }}, startup_);
    // An installer may have put the game on other data (a test's own), so the fonts are asked after.
    const eng::FontFiles fonts = game_.assets().font_paths();
    if (settings.display == Display::headless) renderer_ = eng::Renderer::headless(game_.sprites(), fonts);
    if (settings.display == Display::window) {
        const std::string& icon = game_.assets().manifest().icon;
        renderer_ = eng::Renderer::window(
            game_.sprites(), fonts,
            {"Brindavo", icon.empty() ? "" : game_.assets().path(icon), read_window_settings(data_dir_)});
        if (renderer_) {
            platform_.attach_window(renderer_->window_handle());
            // Without a sound device the game still runs, silent, as it would on a muted phone.
            game_.sounds().open_output();
        }
    }
    if (settings.display != Display::none && !renderer_)
        throw std::runtime_error(std::string("cannot create the renderer: ") + SDL_GetError());
}

void Session::make_data_dir() const {
    if (data_dir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(data_dir_, ec);
    if (ec || !std::filesystem::is_directory(data_dir_))
        throw std::runtime_error("--data-dir: cannot use " + data_dir_ + (ec ? ": " + ec.message() : ""));
}

bool Session::remember_window() const {
    if (!renderer_ || !renderer_->window_handle()) return true;
    return write_window_settings(data_dir_, renderer_->placement());
}

Session::~Session() = default;

}  // namespace app
