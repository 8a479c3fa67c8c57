// The data root: files are read by the names the manifest lists and by no others, a manifest that
// could reach outside its folder is refused, and a program finds its data where the build tree or
// an install puts it.
#include "engine/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "build_config.h"
#include "engine/sprites.h"
#include "engine/types.h"
#include "tests/engine/audio_test_support.h"

namespace fs = std::filesystem;
using audio_test::TempDir;

namespace {

// The manifest names all six lists, the empty tilesets included, and two fonts, because a manifest
// with a list left out or a single font is refused. None of the named files is written along with
// it.
constexpr const char* kManifest =
    R"({"sprites": ["art/spr_a/0.svg", "art/spr_a/1.svg"], "sounds": ["s/snd_a.json"],
    "scenes": ["room_a.tmj"], "tilesets": [], "texts": ["texts/t.json"], "fonts": ["fonts/f0.ttf", "fonts/f1.otf"]})";
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"></svg>)";

// Returns the whole message, so a test can compare it or search it. An exception of another type
// passes through and fails the test, and "no error" matches none of the expected texts, so a call
// that wrongly succeeds fails too.
std::string error_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const eng::DataError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Assets, ReadsOnlyTheNamesItsManifestLists) {
    TempDir dir;
    dir.write("manifest.json", kManifest);
    const eng::Assets data(dir.str());
    // No room_a.tmj was written: a listed name is enough to get its path, joined to the root,
    // without a look at the disk.
    EXPECT_EQ(data.path("room_a.tmj"), (dir.path() / "room_a.tmj").string());
    EXPECT_EQ(data.path("s/snd_a.json"), (dir.path() / "s/snd_a.json").string());
    // The fonts keep the order of the manifest's list, so index 1 is the second entry.
    EXPECT_EQ(data.font_paths()[1], (dir.path() / "fonts/f1.otf").string());
    EXPECT_EQ(data.manifest().sprites.size(), 2u);
    // Present on disk but unlisted: an installed game would lack it, so the build tree refuses it too.
    dir.write("room_b.tmj", "{}");
    EXPECT_EQ(error_of([&] { data.path("room_b.tmj"); }),
              "room_b.tmj: not among the data files of " + dir.str());
    // An Assets made without a root has no names to give, and its refusal still says which file
    // was asked for.
    EXPECT_NE(error_of([] { eng::Assets().path("room_a.tmj"); }).find("room_a.tmj"), std::string::npos);
}

TEST(Assets, ManifestFaultsNameTheManifestOrTheName) {
    struct Case {
        const char* manifest;  // nullptr: no file at all
        const char* must_mention;
    };
    // Each manifest is broken in one way, and its fragment must show up in the message.
    const Case cases[] = {
        {nullptr, "manifest.json: cannot be read"},
        {"{\"sprites\": [", "not valid JSON"},
        {R"({"sprites": [], "sounds": [], "scenes": [], "tilesets": [], "fonts": ["a", "b"]})", "no \"texts\" list"},
        {R"({"sprites": [3], "sounds": [], "scenes": [], "tilesets": [], "texts": [], "fonts": ["a", "b"]})",
         "an entry of \"sprites\""},
        {R"({"sprites": [], "sounds": [], "scenes": [], "tilesets": [], "texts": [], "fonts": ["a"]})", "font0 and font1"},
        {R"({"sprites": [], "sounds": ["/etc/passwd"], "scenes": [], "tilesets": [], "texts": [], "fonts": ["a", "b"]})",
         "/etc/passwd is not a name inside the data folder"},
        {R"({"sprites": [], "sounds": [], "scenes": ["scenes/../../x.tmj"], "tilesets": [], "texts": [], "fonts": ["a", "b"]})",
         "scenes/../../x.tmj is not a name inside the data folder"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.manifest) dir.write("manifest.json", c.manifest);
        // The constructor itself reads and checks the manifest, so a temporary object is enough to
        // raise the fault.
        const std::string error = error_of([&] { eng::Assets{dir.str()}; });
        EXPECT_NE(error.find(c.must_mention), std::string::npos) << error;
    }
}

TEST(Assets, AProgramFindsTheAskedTheBuildTreesOrTheInstalledData) {
    TempDir prefix;
    const fs::path bin = prefix.path() / "bin";
    // The installed place is set relative to the program's folder. It is normalised as text only,
    // since it does not exist yet and must later equal the returned string.
    const fs::path installed = (bin / eng::build::kInstalledData).lexically_normal();
    fs::create_directories(bin);
    // With no data in either place, the message has to list both of the places tried.
    const std::string none_found = error_of([&] { eng::find_data_root("", bin.string()); });
    EXPECT_NE(none_found.find((bin / "data").string()), std::string::npos) << none_found;
    EXPECT_NE(none_found.find(installed.string()), std::string::npos) << none_found;

    // TempDir takes names relative to its own folder, hence the step back from the full path.
    prefix.write((installed.lexically_relative(prefix.path()) / "manifest.json").string(), kManifest);
    EXPECT_EQ(eng::find_data_root("", bin.string()), installed.string());
    // The build tree's data beside the program wins: a build tree is never installed over.
    prefix.write("bin/data/manifest.json", kManifest);
    EXPECT_EQ(eng::find_data_root("", bin.string()), (bin / "data").string());
    // An asked root is used as given, or refused when it holds no game.
    EXPECT_EQ(eng::find_data_root(installed.string(), bin.string()), installed.string());
    // The prefix has manifests further down but none at its top. An asked root is neither searched
    // deeper nor replaced by the data beside the program, which would be found here.
    EXPECT_EQ(error_of([&] { eng::find_data_root(prefix.str(), bin.string()); }),
              "--data-root: no manifest.json in " + prefix.str());
}

TEST(Assets, SpritesComeWholeFromTheListedFrames) {
    TempDir dir;
    for (const char* f :
         {"a/art/spr_a/0.svg", "a/art/spr_a/1.svg", "a/art/spr_gap/0.svg", "a/art/spr_gap/2.svg",
          "b/art/spr_a/0.svg", "a/art/spr_odd/0.svg", "a/art/spr_odd/notes.txt"})
        dir.write(f, kSvg);
    // The manifest is built in memory, so only the files handed in count, whatever else lies in
    // the folder. The faulty lists must throw in bank.load, before spr_a is asked for.
    auto load = [&](std::vector<std::string> files) {
        eng::DataManifest m;
        m.sprites = files;
        eng::SpriteBank bank;
        bank.load(eng::Assets(dir.str(), m), files);
        return bank.get("spr_a").frames();
    };
    EXPECT_EQ(load({"a/art/spr_a/1.svg", "a/art/spr_a/0.svg"}), 2);
    // Frames are numbered from 0 without gaps: with 0 and 2 listed, frame 1 is the one reported.
    EXPECT_EQ(error_of([&] {
                  load({"a/art/spr_gap/0.svg", "a/art/spr_gap/2.svg"});
              }),
              "a/art/spr_gap: frame 1.svg is missing");
    // A sprite's name is its last folder alone, so a/art/spr_a and b/art/spr_a clash.
    EXPECT_EQ(error_of([&] {
                  load({"a/art/spr_a/0.svg", "b/art/spr_a/0.svg"});
              }),
              "sprite spr_a defined twice: a/art/spr_a and b/art/spr_a");
    EXPECT_EQ(error_of([&] {
                  load({"a/art/spr_odd/0.svg", "a/art/spr_odd/notes.txt"});
              }),
              "a/art/spr_odd/notes.txt: neither a frame N.svg nor sprite.json");
}

}  // namespace
