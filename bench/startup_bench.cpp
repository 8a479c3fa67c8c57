// Start-up to the first drawn frame, headless: SDL, the sprite scan, the sound recipes, the game's
// registration, the renderer, the first scene and one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "engine/audio/audio.h"

namespace {

const app::Installer kInstall = app::install_game;

std::string scratch_saves() {
    return (std::filesystem::temp_directory_path() / "brindavo_startup_bench").string();
}

// with_sound_output (arg 1): also opens the (dummy) sound output, which synthesises every short
// sound, as a window start-up does.
void BM_StartupToFirstFrame(benchmark::State& state) {
    const bool with_sound_output = state.range(0) != 0;
    for (auto _ : state) {
        auto session = std::make_unique<app::Session>(
            app::SessionSettings{app::Display::headless, "en", 1, scratch_saves()}, kInstall);
        if (with_sound_output) session->game().sounds().open_output();
        const std::string why = app::start_game(session->game(), session->startup(), "");
        if (!why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
        app::draw_frame(session->game(), session->renderer());
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
