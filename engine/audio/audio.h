#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Assets;

// Named sounds synthesised from recipes. Whether a sound is playing is kept in steps, not read from
// the mixer, so a headless run that steps faster than real time stays deterministic; the mixer (when
// one is open) only makes the sound heard. Recipes are read and checked at load, but a sound's
// samples are made only when something needs them: opening the output starts synthesising every
// short sound in the background (so the first frame does not wait for it; a sound played before
// its turn is made at once), and a long one (the champion song) waits for its first play, so a
// headless run synthesises nothing.
class SoundBank {
public:
    // Sounds longer than this wait for their first play to be synthesised, so that opening the output
    // stays quick; only the champion song is this long.
    static constexpr double kLongSoundSeconds = 10;

    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Reads the recipe files `files` (data names in `assets`); throws DataError naming the file on
    // a fault.
    void load_recipes(const Assets& assets, const std::vector<std::string>& files);
    // Opens the audio device (SDL_mixer); without it sounds are tracked but silent.
    bool open_output();
    bool output_open() const;

    bool has(std::string_view name) const;
    // Every other call that takes a name throws DataError for a name the bank lacks: a misspelt
    // sound is a fault in our own code or data, not a silence to shrug off.
    // A loop is allowed only for a sound whose recipe is made to loop (anything else would click at
    // every turn); asking for one otherwise is a DataError. `gain` (0..1) scales this play only, on
    // top of the sound's volume, so one quiet use does not make the sound quiet everywhere after.
    void play(std::string_view name, bool loop = false, double gain = 1.0);
    void stop(std::string_view name);
    void stop_all();
    bool playing(std::string_view name) const;
    void set_volume(std::string_view name, double v);  // 0..1, holds for the rest of the run
    double volume(std::string_view name) const;
    double duration_steps(std::string_view name) const;
    bool loops(std::string_view name) const;  // made to loop seamlessly
    // 16-bit mono PCM at synth::kSampleRate, synthesised at the first request.
    const std::vector<int16_t>& samples(std::string_view name) const;

    // Called once per game step.
    void advance_step();
    // Names started since the previous call (for the control protocol and tests).
    std::vector<std::string> take_started();
    std::vector<std::string> names() const;
    // Writes every sound as NAME.wav into dir (created if missing); throws std::runtime_error when a
    // file cannot be written.
    void export_wav(const std::string& dir) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
