/*
 * Builds a complete WAV file in memory, a fixed header followed by the samples, and writes such a
 * buffer to disk. The layout lives in one function, so the disk writer only has a stream to deal
 * with. Numbers and samples go through the same byte-wise helpers, which makes the result
 * independent of the machine's byte order.
 */
#include "engine/audio/wav.h"

#include <fstream>
#include <stdexcept>

namespace eng {

namespace {
constexpr size_t kHeaderSize = 44;

// RIFF is little-endian whatever the machine is.
void put_u16(uint8_t* at, uint32_t v) {
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
}
void put_u32(uint8_t* at, uint32_t v) {
    put_u16(at, v & 0xffff);
    put_u16(at + 2, v >> 16);
}
void put_tag(uint8_t* at, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(tag[i]);
}
}  // namespace

std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& pcm, int sample_rate) {
    constexpr uint32_t kChannels = 1, kBytesPerSample = 2;
    const uint32_t data_size = uint32_t(pcm.size() * kBytesPerSample);
    std::vector<uint8_t> out(kHeaderSize + data_size);
    uint8_t* h = out.data();
    put_tag(h, "RIFF");
    // The RIFF size leaves out the tag and itself: 44 - 8 = 36 header bytes plus the samples, so
    // 100 samples give 36 + 200 = 236.
    put_u32(h + 4, 36 + data_size);
    put_tag(h + 8, "WAVE");
    put_tag(h + 12, "fmt ");
    put_u32(h + 16, 16);  // size of the PCM format block
    put_u16(h + 20, 1);   // PCM
    put_u16(h + 22, kChannels);
    put_u32(h + 24, uint32_t(sample_rate));
    put_u32(h + 28, uint32_t(sample_rate) * kChannels * kBytesPerSample);
    put_u16(h + 32, kChannels * kBytesPerSample);
    put_u16(h + 34, 16);
    put_tag(h + 36, "data");
    put_u32(h + 40, data_size);
    for (size_t i = 0; i < pcm.size(); ++i) put_u16(h + kHeaderSize + 2 * i, uint16_t(pcm[i]));
    return out;
}

void write_wav(const std::string& path, const std::vector<int16_t>& pcm, int sample_rate) {
    const std::vector<uint8_t> bytes = wav_bytes(pcm, sample_rate);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a failure that shows only then reaches the check
    // below.
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write the sound file");
}

}  // namespace eng
