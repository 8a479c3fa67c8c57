// The game's own sound bank: every sound the game names exists, and every one is fit to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/sound_names.h"
#include "engine/audio/audio.h"
#include "engine/audio/synth.h"
#include "engine/types.h"
#include "tests/data_roots.h"
#include "tests/engine/audio_test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = testdata::kSourceDir;
const std::vector<std::string> kCodeFolders = {"core",    "kit",      "overlays", "hub",
                                               "screens", "missions", "scenes"};
const int kFullScale = int(std::lround(eng::synth::kPeak * 32767));

std::vector<std::string> committed_names() {
    return sound_names_played(testdata::game());
}

// String literals in the code that name a sound: "snd_..." or one of the known names written
// without the prefix (a plain "snd" is the settings key, not a sound).
std::set<std::string> sound_literals(const fs::path& root, const std::set<std::string>& unprefixed) {
    static const std::regex literal("\"(snd[A-Za-z0-9_]*)\"");
    std::set<std::string> found;
    for (const std::string& folder : kCodeFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".tmj")) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), literal), end; m != end; ++m) {
                const std::string name = (*m)[1];
                if (name.rfind("snd_", 0) == 0 || unprefixed.count(name)) found.insert(name);
            }
        }
    }
    return found;
}

std::set<std::string> unprefixed_of(const std::vector<std::string>& names) {
    std::set<std::string> out;
    for (const std::string& n : names)
        if (n.rfind("snd_", 0) != 0) out.insert(n);
    return out;
}

class SoundBankContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bank = new eng::SoundBank;
        const eng::Assets data = testdata::game();
        bank->load_recipes(data, data.manifest().sounds);
    }
    static void TearDownTestSuite() {
        delete bank;
        bank = nullptr;
    }
    static eng::SoundBank* bank;
};
eng::SoundBank* SoundBankContent::bank = nullptr;

}  // namespace

TEST(SoundBankScan, FindsSoundLiteralsButNotTheSettingsKey) {
    audio_test::TempDir root;
    root.write("core/madre.cpp", R"(sounds.play("snd_click"); ini.read("snd", 1); log("sound");)");
    root.write("missions/mission30/globo.h", R"(play("sndglobopum"); play("snd_typo_j30");)");
    root.write("app/main.cpp", R"(play("snd_elsewhere");)");  // outside the game's folders
    root.write("missions/mission30/art/notes.txt", R"("snd_in_a_note")");
    EXPECT_EQ(sound_literals(root.path(), {"sndglobopum"}),
              (std::set<std::string>{"snd_click", "snd_typo_j30", "sndglobopum"}));
}

TEST_F(SoundBankContent, HoldsEveryNameTheGameUses) {
    const std::vector<std::string> names = committed_names();
    ASSERT_EQ(names.size(), 99u);
    for (const std::string& n : names) EXPECT_TRUE(bank->has(n)) << "no recipe for " << n;
    for (const std::string& n : sound_literals(kSource, unprefixed_of(names)))
        EXPECT_TRUE(bank->has(n)) << "the code plays " << n << ", which the bank lacks";
}

TEST_F(SoundBankContent, EverySoundIsNormalisedAndClickFree) {
    for (const std::string& name : bank->names()) {
        const std::vector<int16_t>& y = bank->samples(name);
        ASSERT_GT(y.size(), 100u) << name;
        int peak = 0, largest_step = 0;
        for (size_t i = 0; i < y.size(); ++i) {
            peak = std::max(peak, std::abs(int(y[i])));
            if (i > 0) largest_step = std::max(largest_step, std::abs(int(y[i]) - int(y[i - 1])));
        }
        EXPECT_EQ(peak, kFullScale) << name;
        if (bank->loops(name)) {
            EXPECT_LE(std::abs(int(y.front()) - int(y.back())), largest_step) << name << " has a seam";
            EXPECT_LT(std::abs(y.front()), kFullScale / 20) << name << " starts with a click";
        } else {
            EXPECT_EQ(y.front(), 0) << name;
            EXPECT_EQ(y.back(), 0) << name;
        }
    }
}

TEST_F(SoundBankContent, SoundsFitHowTheGamePlaysThem) {
    for (const char* looped : {"snd_motorauto1", "snd_motorauto2", "snd_enelagua", "snd_enelagua2"})
        EXPECT_TRUE(bank->loops(looped)) << looped;

    // A sound started again every few steps must be over by then, or it piles up into a smear.
    struct Repeat {
        const char* name;
        double every_steps;
    } repeats[] = {{"snd_click_leve", 4},  {"snd_write", 4},           {"snd_tictacj5", 10},
                   {"snd_step_suave", 10}, {"snd_paramotor", 10},      {"snd_tap", 12},
                   {"snd_pasito", 15},     {"snd_heliceavionj11", 15}, {"snd_camina", 10}};
    for (const Repeat& r : repeats) EXPECT_LE(bank->duration_steps(r.name), r.every_steps) << r.name;

    const double song_seconds = bank->duration_steps("snd_champion") / eng::kStepsPerSecond;
    EXPECT_GE(song_seconds, 40);
    EXPECT_LE(song_seconds, 60);
}

TEST(SoundBankStartUp, ABankLackingASoundTheGamePlaysIsFoundAtOnce) {
    const eng::Assets data = testdata::game();
    eng::SoundBank full;
    full.load_recipes(data, data.manifest().sounds);
    EXPECT_NO_THROW(check_sound_bank(full, data));
    std::vector<std::string> all_but_one = data.manifest().sounds;
    all_but_one.erase(std::find(all_but_one.begin(), all_but_one.end(), "assets/sounds/snd_coin.json"));
    eng::SoundBank lacking;
    lacking.load_recipes(data, all_but_one);
    try {
        check_sound_bank(lacking, data);
        ADD_FAILURE() << "a bank without snd_coin passed";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("snd_coin"), std::string::npos) << e.what();
    }
}
