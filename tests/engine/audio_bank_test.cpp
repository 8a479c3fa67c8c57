/*
 * Loads small sound recipes into a bank and follows them through playing, volume, export and the
 * mixer. The bank counts playing time in steps of its own, so many of the tests need no audio
 * output. The mixer tests open the output first and then ask SDL_mixer's channels whether play,
 * stop and volume reached them. The last test opens the output while sounds are still being
 * synthesised and compares the samples with those of a bank that never opened it.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/synth.h"
#include "engine/types.h"
#include "tests/engine/audio_test_support.h"

using eng::DataError;
using eng::SoundBank;

namespace {

// 0.1 s = 6 steps; 0.2 s = 12 steps.
constexpr const char* kBeep = R"({"layers": [{"wave": "square", "duration": 0.08, "freq": 880}]})";
constexpr const char* kHum = R"({"loop": true, "layers": [{"wave": "saw", "duration": 0.2, "freq": 110}]})";

// Loads the named recipe files of a folder.
void load(SoundBank& bank, const audio_test::TempDir& dir, std::vector<std::string> files) {
    // The same list serves as manifest and as request, so Assets lets through exactly the files
    // the test names, and a name with no file behind it still gets as far as the reading.
    eng::DataManifest listed;
    listed.sounds = std::move(files);
    bank.load_recipes(eng::Assets(dir.str(), listed), listed.sounds);
}

// gtest makes a new fixture for each test, so volumes, started names and running sounds do not
// carry over from one to the next.
class AudioBank : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("snd_beep.json", kBeep);
        dir.write("snd_hum.json", kHum);
        load(bank, dir, {"snd_beep.json", "snd_hum.json"});
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) bank.advance_step();
    }
    // Declared before the bank, so the folder is removed only after the bank is gone.
    audio_test::TempDir dir;
    SoundBank bank;
};

// The mixer's own view: channels now playing this bank's copy of a sound.
int channels_playing(const Mix_Chunk* chunk) {
    int n = 0;
    // Passing -1 only asks for the number of channels. Both conditions are needed, because a
    // channel that has stopped can still report the last chunk it played.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) ++n;
    return n;
}

// Returns -1 when all is silent. It does not say whose sound it found, so call it only when the
// sound playing is known.
int first_channel_playing() {
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) return ch;
    return -1;
}

}  // namespace

TEST_F(AudioBank, LoadsEveryRecipeOfTheFolder) {
    EXPECT_EQ(bank.names(), (std::vector<std::string>{"snd_beep", "snd_hum"}));
    EXPECT_TRUE(bank.has("snd_beep"));
    EXPECT_FALSE(bank.has("notes"));
    // The beep lasts 0.1 s, a little longer than its layer's 0.08 s, while the looping hum keeps
    // exactly its 0.2 s.
    EXPECT_DOUBLE_EQ(bank.duration_steps("snd_beep"), 6.0);
    EXPECT_DOUBLE_EQ(bank.duration_steps("snd_hum"), 12.0);
    EXPECT_TRUE(bank.loops("snd_hum"));
    EXPECT_FALSE(bank.loops("snd_beep"));
    EXPECT_EQ(bank.samples("snd_beep").size(), size_t(0.1 * eng::synth::kSampleRate));
}

TEST_F(AudioBank, PlayingIsCountedInSteps) {
    EXPECT_FALSE(bank.playing("snd_beep"));
    bank.play("snd_beep");
    // The sound counts as playing before each of its six steps and is over once the sixth has
    // passed.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(bank.playing("snd_beep")) << "step " << i;
        bank.advance_step();
    }
    EXPECT_FALSE(bank.playing("snd_beep"));

    bank.play("snd_beep");
    steps(4);
    bank.play("snd_beep");  // starting again counts from the new start
    // Eight steps have now passed since the first start, more than the beep's six, but only four
    // since the second, so it must still be playing.
    steps(4);
    EXPECT_TRUE(bank.playing("snd_beep"));
    bank.stop("snd_beep");
    EXPECT_FALSE(bank.playing("snd_beep"));
}

TEST_F(AudioBank, LoopsPlayUntilStopped) {
    bank.play("snd_hum", true);
    // The hum is 12 steps long, so 1000 steps take it through more than 80 turns.
    steps(1000);
    EXPECT_TRUE(bank.playing("snd_hum"));
    bank.stop_all();
    EXPECT_FALSE(bank.playing("snd_hum"));

    bank.play("snd_hum");  // a loop played once ends like any sound
    steps(12);
    EXPECT_FALSE(bank.playing("snd_hum"));
    EXPECT_THROW(bank.play("snd_beep", true), DataError);  // it would click at every turn
}

TEST_F(AudioBank, StartedNamesAreHandedOutOnce) {
    bank.play("snd_beep");
    bank.play("snd_hum", true);
    bank.play("snd_beep");
    // The names come in the order of the plays, and a sound played twice is listed twice. Taking
    // the list empties it.
    EXPECT_EQ(bank.take_started(), (std::vector<std::string>{"snd_beep", "snd_hum", "snd_beep"}));
    EXPECT_TRUE(bank.take_started().empty());
}

TEST_F(AudioBank, VolumeHoldsAndIsClamped) {
    EXPECT_DOUBLE_EQ(bank.volume("snd_beep"), 1.0);
    bank.set_volume("snd_beep", 0.7);
    bank.play("snd_beep");
    // The beep ends after 6 steps, so the volume must belong to the sound and not to one playing
    // of it.
    steps(100);
    EXPECT_DOUBLE_EQ(bank.volume("snd_beep"), 0.7);
    bank.set_volume("snd_beep", 3);
    EXPECT_DOUBLE_EQ(bank.volume("snd_beep"), 1.0);
    bank.set_volume("snd_beep", -1);
    EXPECT_DOUBLE_EQ(bank.volume("snd_beep"), 0.0);
    // NaN fails every comparison, so it can slip through an ordinary clamp; it has to come out as
    // silence.
    bank.set_volume("snd_beep", std::nan(""));
    EXPECT_DOUBLE_EQ(bank.volume("snd_beep"), 0.0);
}

TEST_F(AudioBank, UnknownNamesAreDataErrorsNamingTheSound) {
    try {
        bank.play("snd_typo");
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("snd_typo"), std::string::npos);
    }
    EXPECT_THROW(bank.stop("snd_typo"), DataError);
    EXPECT_THROW(bank.playing("snd_typo"), DataError);
    EXPECT_THROW(bank.set_volume("snd_typo", 1), DataError);
    EXPECT_THROW(bank.samples("snd_typo"), DataError);
    // The refused play must not leave its name among the started ones.
    EXPECT_TRUE(bank.take_started().empty());
}

TEST_F(AudioBank, LoadFaultsNameTheFile) {
    audio_test::TempDir other;
    // write returns the full path of the file, which the message has to contain. The recipe is at
    // fault because its layer has no duration.
    const std::string broken = other.write("snd_broken.json", R"({"layers": [{"wave": "sine"}]})");
    try {
        SoundBank b;
        load(b, other, {"snd_broken.json"});
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(broken), std::string::npos) << e.what();
    }
    EXPECT_THROW(load(bank, dir, {"snd_beep.json"}), DataError);  // the same name twice
    SoundBank fresh;
    EXPECT_THROW(load(fresh, dir, {"snd_absent.json"}), DataError);
}

TEST_F(AudioBank, ExportWritesWavFilesAnyReaderAccepts) {
    audio_test::TempDir out;
    // Neither of the two folders exists yet, so the export has to make both.
    const std::string folder = (out.path() / "new" / "folder").string();
    bank.export_wav(folder);
    for (const std::string& name : bank.names()) {
        const std::string path = folder + "/" + name + ".wav";
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &data, &bytes), nullptr) << path << ": " << SDL_GetError();
        EXPECT_EQ(spec.freq, eng::synth::kSampleRate);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        const std::vector<int16_t>& pcm = bank.samples(name);
        // The lengths must agree before the bytes are compared, or memcmp could read past the end
        // of the samples. There is one channel of 16-bit samples, so two bytes for each.
        ASSERT_EQ(bytes, pcm.size() * 2);
        EXPECT_EQ(std::memcmp(data, pcm.data(), bytes), 0);
        // SDL_LoadWAV allocates the buffer, and only SDL_FreeWAV may release it.
        SDL_FreeWAV(data);
    }
    EXPECT_THROW(bank.export_wav((dir.path() / "snd_beep.json" / "x").string()),
                 std::runtime_error);  // a file in the way
}

TEST_F(AudioBank, MixerFollowsPlayStopAndVolume) {
    ASSERT_TRUE(bank.open_output()) << Mix_GetError();
    EXPECT_TRUE(bank.output_open());
    EXPECT_GE(Mix_AllocateChannels(-1), 32);

    bank.set_volume("snd_hum", 0.5);
    bank.play("snd_hum", true);
    const int channel = first_channel_playing();
    ASSERT_GE(channel, 0);
    // The chunk is fetched through the channel, since its address identifies the sound in the
    // mixer from here on.
    Mix_Chunk* hum = Mix_GetChunk(channel);
    EXPECT_EQ(channels_playing(hum), 1);
    // The sound's volume sits on the chunk and the channel stays at full: 0.5 gives 64 of
    // SDL_mixer's 128. Passing -1 reads a volume without changing it.
    EXPECT_EQ(Mix_VolumeChunk(hum, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    // The change must reach a sound already playing, without a new start.
    bank.set_volume("snd_hum", 0.25);
    EXPECT_EQ(Mix_VolumeChunk(hum, -1), MIX_MAX_VOLUME / 4);

    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // longer than the loop itself
    EXPECT_EQ(channels_playing(hum), 1);
    bank.stop("snd_hum");
    // The mixer may need a moment to fall silent after the stop, so this waits in steps of 10 ms,
    // for 2 seconds at most.
    for (int i = 0; i < 200 && channels_playing(hum) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(channels_playing(hum), 0);
}

TEST_F(AudioBank, MixerGainIsPerPlayAndChannelsGrow) {
    ASSERT_TRUE(bank.open_output()) << Mix_GetError();
    // The gain of a single play goes to its channel, so two plays of one chunk can differ in
    // loudness.
    bank.play("snd_hum", true, 0.5);
    bank.play("snd_hum", true);
    Mix_Chunk* hum = Mix_GetChunk(first_channel_playing());
    std::vector<int> gains;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == hum) gains.push_back(Mix_Volume(ch, -1));
    EXPECT_EQ(gains,
              (std::vector<int>{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));  // the next play is at full gain

    // More sounds at once than channels: the mixer grows rather than dropping them.
    const int before = Mix_AllocateChannels(-1);
    // Two loops are already running, so as many again as there are channels cannot fit: with 32
    // channels, 34 sounds have to play at once.
    for (int i = 0; i < before; ++i) bank.play("snd_hum", true);
    EXPECT_GT(Mix_AllocateChannels(-1), before);
    EXPECT_EQ(channels_playing(hum), before + 2);
    bank.stop_all();
}

// Opening the output hands the synthesis to a background thread: sounds played, read or loaded at
// once come out exactly as synthesised in the foreground, and a bank that goes away meanwhile
// stops the thread first.
TEST(AudioBankPreparation, PlaysAndLoadsDuringThePreparationGetWholeSounds) {
    audio_test::TempDir dir;
    std::vector<std::string> files;
    // Pitch and seed differ from file to file, from 200 Hz with seed 1 to 1120 Hz with seed 24, so
    // samples handed out under the wrong name would show.
    for (int k = 0; k < 24; ++k) {
        const std::string name = "snd_tone" + std::to_string(k) + ".json";
        dir.write(name, R"({"layers": [{"wave": "noise", "duration": 0.3, "freq": )" +
                            std::to_string(200 + 40 * k) + R"(, "seed": )" + std::to_string(k + 1) + "}]}");
        files.push_back(name);
    }
    // This bank never opens the output, so its samples are the foreground result to compare with.
    SoundBank quiet;
    load(quiet, dir, files);
    // The timing of the thread varies from run to run, so the sequence is tried three times, each
    // with a new bank.
    for (int round = 0; round < 3; ++round) {
        SoundBank bank;
        load(bank, dir, {files.begin(), files.begin() + 12});
        ASSERT_TRUE(bank.open_output()) << Mix_GetError();
        bank.play("snd_tone11");
        EXPECT_EQ(bank.samples("snd_tone11"), quiet.samples("snd_tone11"));
        // Loading more waits for the running preparation and starts a new one over every sound.
        load(bank, dir, {files.begin() + 12, files.end()});
        bank.play("snd_tone23");
        for (const std::string& name : bank.names())
            EXPECT_EQ(bank.samples(name), quiet.samples(name)) << name;
    }
}
