#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The bytes of a RIFF WAV file holding 16-bit mono PCM.
std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& pcm, int sample_rate);
// Throws std::runtime_error naming the path when the file cannot be written.
void write_wav(const std::string& path, const std::vector<int16_t>& pcm, int sample_rate);

}  // namespace eng
