// What the sound bank costs: reading the recipes (every start, headless too), synthesising the
// short sounds (when the sound output opens), and the champion song (at its first play).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio.h"
#include "engine/sound_recipe.h"
#include "engine/synth.h"
#include "engine/types.h"
#include "tests/data_roots.h"

namespace {

void BM_ReadRecipes(benchmark::State& state) {
    const eng::Assets data = testdata::game();
    for (auto _ : state) {
        eng::SoundBank bank;
        bank.load_recipes(data, data.manifest().sounds);
        benchmark::DoNotOptimize(bank.names().size());
    }
}
BENCHMARK(BM_ReadRecipes)->Unit(benchmark::kMillisecond);

// Every sound that is not long: the work opening the output does.
void BM_SynthesiseShortSounds(benchmark::State& state) {
    const eng::Assets data = testdata::game();
    size_t samples = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::SoundBank bank;
        bank.load_recipes(data, data.manifest().sounds);
        state.ResumeTiming();
        samples = 0;
        for (const std::string& name : bank.names())
            if (bank.duration_steps(name) <= eng::SoundBank::kLongSoundSeconds * eng::kStepsPerSecond)
                samples += bank.samples(name).size();
    }
    state.counters["seconds_of_sound"] = double(samples) / eng::synth::kSampleRate;
}
BENCHMARK(BM_SynthesiseShortSounds)->Unit(benchmark::kMillisecond);

void BM_SynthesiseChampionSong(benchmark::State& state) {
    const eng::synth::Recipe song =
        eng::read_recipe(testdata::game().path("assets/sounds/snd_champion.json"));
    state.counters["layers"] = double(song.layers.size());
    for (auto _ : state) benchmark::DoNotOptimize(eng::synth::render(song).size());
}
BENCHMARK(BM_SynthesiseChampionSong)->Unit(benchmark::kMillisecond);

}  // namespace
