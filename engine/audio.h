#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// Named sounds synthesised from recipes at load. Whether a sound is playing is kept in steps, not
// read from the mixer, so a headless run that steps faster than real time stays deterministic; the
// mixer (when one is open) only makes the sound heard.
class SoundBank {
public:
    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Reads every recipe file (*.json) in a folder; throws DataError naming the file on a fault.
    void load_recipes(const std::string& folder);
    // Opens the audio device (SDL_mixer); without it sounds are tracked but silent.
    bool open_output();

    bool has(std::string_view name) const;
    void play(std::string_view name, bool loop = false);  // throws DataError for an unknown name
    void stop(std::string_view name);
    void stop_all();
    bool playing(std::string_view name) const;
    void set_volume(std::string_view name, double v);  // 0..1, holds for the rest of the run
    double volume(std::string_view name) const;
    double duration_steps(std::string_view name) const;

    // Called once per game step.
    void advance_step();
    // Names started since the previous call (for the control protocol and tests).
    std::vector<std::string> take_started();
    std::vector<std::string> names() const;
    // Writes every sound as NAME.wav into dir.
    void export_wav(const std::string& dir) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
