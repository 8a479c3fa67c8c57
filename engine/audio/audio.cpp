#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/assets.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synth.h"
#include "engine/audio/wav.h"
#include "engine/threads.h"
#include "engine/types.h"

namespace fs = std::filesystem;

namespace eng {

namespace {
// Enough for every sound a busy mission starts within one sound's length; more are added on demand.
constexpr int kMixerChannels = 32;
// A stop fades instead of cutting, which would click mid-wave.
constexpr int kStopFadeMs = 12;
}  // namespace

struct SoundBank::Impl {
    struct Sound {
        synth::Recipe recipe;
        size_t length = 0;  // samples
        double duration_steps = 0;
        // Made once, by whichever comes first: the background preparation or a play.
        std::once_flag synthesised;
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
        double volume = 1;
        int64_t started = 0;
        bool active = false, looping = false;
    };

    std::map<std::string, Sound, std::less<>> sounds;
    int64_t now = 0;
    std::vector<std::string> started;
    bool output = false;
    // Synthesises the short sounds once the output is open, off the thread that shows the first
    // frame; a sound played before it got there is made on the spot (and the preparation skips it).
    std::thread preparation;
    std::atomic<bool> stop_preparation{false};

    ~Impl() {
        finish_preparation();
        for (auto& [name, s] : sounds)
            if (s.chunk) Mix_FreeChunk(s.chunk);  // halts any channel still playing it
        if (output) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    Sound& find(std::string_view name) {
        auto it = sounds.find(name);
        if (it == sounds.end()) throw DataError("unknown sound: " + std::string(name));
        return it->second;
    }

    const std::vector<int16_t>& pcm(Sound& s) {
        std::call_once(s.synthesised, [&] { s.pcm = synth::render(s.recipe); });
        return s.pcm;
    }

    // The mixer keeps its own copy converted to the device's format; null if the mixer refused it
    // (the sound then stays silent, while its tracking goes on).
    Mix_Chunk* chunk(Sound& s) {
        if (!s.chunk) {
            const std::vector<uint8_t> bytes = wav_bytes(pcm(s), synth::kSampleRate);
            s.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
            if (!s.chunk) {
                SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "%s: %s", s.recipe.name.c_str(), Mix_GetError());
                return nullptr;
            }
            Mix_VolumeChunk(s.chunk, int(std::lround(s.volume * MIX_MAX_VOLUME)));
        }
        return s.chunk;
    }

    // The map is not touched while the preparation runs: only the sounds it was handed.
    void start_preparation() {
        finish_preparation();
        if (!kHelperThreads) return;
        std::vector<Sound*> short_sounds;
        for (auto& [name, s] : sounds)
            if (double(s.length) / synth::kSampleRate <= kLongSoundSeconds) short_sounds.push_back(&s);
        stop_preparation = false;
        preparation = std::thread([this, short_sounds] {
            for (Sound* s : short_sounds) {
                if (stop_preparation) return;
                pcm(*s);
            }
        });
    }

    void finish_preparation() {
        if (!preparation.joinable()) return;
        stop_preparation = true;
        preparation.join();
    }

    // Channels are shared by every bank in the process, so each bank touches only its own chunks.
    void fade_out_channels_of(const Sound& s) {
        if (!output || !s.chunk) return;
        const int n = Mix_AllocateChannels(-1);
        for (int ch = 0; ch < n; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) Mix_FadeOutChannel(ch, kStopFadeMs);
    }

    // The channel's volume is set before it starts, so no part of the sound plays at another's gain.
    void start_channel(Sound& s, bool loop, double gain) {
        Mix_Chunk* c = chunk(s);
        if (!c) return;
        int channel = -1;
        for (int ch = 0; ch < Mix_AllocateChannels(-1) && channel < 0; ++ch)
            if (!Mix_Playing(ch)) channel = ch;
        if (channel < 0) {
            channel = Mix_AllocateChannels(-1);
            Mix_AllocateChannels(channel + kMixerChannels);
        }
        Mix_Volume(channel, int(std::lround(gain * MIX_MAX_VOLUME)));
        Mix_PlayChannel(channel, c, loop ? -1 : 0);
    }
};

SoundBank::SoundBank() : impl_(std::make_unique<Impl>()) {}
SoundBank::~SoundBank() = default;

void SoundBank::load_recipes(const Assets& assets, const std::vector<std::string>& files) {
    impl_->finish_preparation();
    for (const std::string& file : files) {
        synth::Recipe r = read_recipe(assets.path(file));
        if (impl_->sounds.count(r.name))
            throw DataError(file + ": the sound " + r.name + " is already loaded");
        Impl::Sound& s = impl_->sounds[r.name];
        s.length = synth::length_samples(r);
        s.duration_steps = double(s.length) * kStepsPerSecond / synth::kSampleRate;
        s.recipe = std::move(r);
    }
    if (impl_->output) impl_->start_preparation();
}

bool SoundBank::open_output() {
    if (impl_->output) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(std::max(kMixerChannels, Mix_AllocateChannels(-1)));
    impl_->output = true;
    impl_->start_preparation();
    return true;
}

bool SoundBank::output_open() const {
    return impl_->output;
}

bool SoundBank::has(std::string_view name) const {
    return impl_->sounds.count(name) > 0;
}

void SoundBank::play(std::string_view name, bool loop, double gain) {
    Impl::Sound& s = impl_->find(name);
    if (loop && !s.recipe.loop) throw DataError("the sound " + s.recipe.name + " is not made to loop");
    s.started = impl_->now;
    s.active = true;
    s.looping = loop;
    impl_->started.push_back(s.recipe.name);
    if (impl_->output) impl_->start_channel(s, loop, std::isnan(gain) ? 0 : std::clamp(gain, 0.0, 1.0));
}

void SoundBank::stop(std::string_view name) {
    Impl::Sound& s = impl_->find(name);
    s.active = false;
    impl_->fade_out_channels_of(s);
}

void SoundBank::stop_all() {
    for (auto& [name, s] : impl_->sounds) {
        s.active = false;
        impl_->fade_out_channels_of(s);
    }
}

bool SoundBank::playing(std::string_view name) const {
    const Impl::Sound& s = impl_->find(name);
    return s.active && (s.looping || double(impl_->now - s.started) < s.duration_steps);
}

void SoundBank::set_volume(std::string_view name, double v) {
    Impl::Sound& s = impl_->find(name);
    s.volume = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
    if (s.chunk) Mix_VolumeChunk(s.chunk, int(std::lround(s.volume * MIX_MAX_VOLUME)));
}

double SoundBank::volume(std::string_view name) const {
    return impl_->find(name).volume;
}

double SoundBank::duration_steps(std::string_view name) const {
    return impl_->find(name).duration_steps;
}

bool SoundBank::loops(std::string_view name) const {
    return impl_->find(name).recipe.loop;
}

const std::vector<int16_t>& SoundBank::samples(std::string_view name) const {
    return impl_->pcm(impl_->find(name));
}

void SoundBank::advance_step() {
    ++impl_->now;
}

std::vector<std::string> SoundBank::take_started() {
    std::vector<std::string> out;
    out.swap(impl_->started);
    return out;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    out.reserve(impl_->sounds.size());
    for (const auto& [name, s] : impl_->sounds) out.push_back(name);
    return out;
}

void SoundBank::export_wav(const std::string& dir) const {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw std::runtime_error(dir + ": cannot create the folder: " + ec.message());
    for (auto& [name, s] : impl_->sounds)
        write_wav((fs::path(dir) / (name + ".wav")).string(), impl_->pcm(s), synth::kSampleRate);
}

}  // namespace eng
