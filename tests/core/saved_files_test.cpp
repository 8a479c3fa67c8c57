// The three saved files: defaults on a first run, what a write keeps, and every kind of bad input
// reading as the key's default.
#include "core/saved_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "core_fixture.h"
#include "engine/ini.h"
#include "engine/types.h"

using namespace coretest;

namespace {

// These tests write settings, policy and hub progress through a Storage on a temporary folder,
// then read them back or inspect the folder itself. Each test gets its own folder, and the storage
// is built from that folder's path, so `data` has to stay declared before `storage`. Hostile input
// is planted straight into the folder, bypassing the writers, so the readers meet bytes that no
// writer produced. files_in_folder lists every entry by name, whatever its type and in no fixed
// order, which is how stray files are noticed.
class SavedFilesTest : public ::testing::Test {
protected:
    TempDir data;
    bv::Storage storage{data.path().string()};
    std::vector<std::string> files_in_folder() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(data.path())) out.push_back(e.path().filename().string());
        return out;
    }
};

}  // namespace

TEST_F(SavedFilesTest, FirstRunReadsTheDefaultsAndWritesNothing) {
    const bv::Settings s = bv::read_settings(storage);
    EXPECT_EQ(s.snd, 1);
    EXPECT_EQ(s.msc, 1);
    const bv::HubProgress p = bv::read_hub_progress(storage, bv::kProgressFile);
    EXPECT_EQ(p.quecrear, 24);
    // Blocks are numbered from 1, so the loop runs 1 to 24 and leaves index 0 alone. A fresh block
    // k carries the number k.
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(p.bloque[k], k);
        EXPECT_EQ(p.bloque_x[k], 0);
        EXPECT_EQ(p.bloque_y[k], 0);
    }
    EXPECT_EQ(p.barrainfox, 0);
    EXPECT_EQ(bv::read_policy(storage), 0);
    // Reading must not create anything: a first run that only looks leaves the folder empty.
    EXPECT_TRUE(files_in_folder().empty());
}

TEST_F(SavedFilesTest, WrittenValuesReadBack) {
    // The two values differ so that swapping snd and msc on the way out or back would show.
    ASSERT_TRUE(bv::write_settings(storage, {0, 1}));
    EXPECT_EQ(bv::read_settings(storage).snd, 0);
    EXPECT_EQ(bv::read_settings(storage).msc, 1);
    ASSERT_TRUE(bv::write_policy(storage, 1));
    EXPECT_EQ(bv::read_policy(storage), 1);

    bv::HubSave save;
    save.quecrear = 31;
    // The bar position is set here and left unset in the next test, where the old position has to
    // survive.
    save.barrainfo = {{640.25, -12.5}};
    // Each entry is block, number, x, y: block 3 gets number 30 at 416.5, 611.125. The fractions
    // are exact in binary, so plain equality holds if the text form loses nothing.
    save.blocks = {{3, 30, 416.5, 611.125}, {24, 88, 1016, 100}};
    ASSERT_TRUE(bv::write_hub_progress(storage, "progress.ini", save));
    const bv::HubProgress p = bv::read_hub_progress(storage, "progress.ini");
    EXPECT_EQ(p.quecrear, 31);
    EXPECT_EQ(p.bloque[3], 30);
    EXPECT_EQ(p.bloque_x[3], 416.5);
    EXPECT_EQ(p.bloque_y[3], 611.125);
    EXPECT_EQ(p.bloque[24], 88) << "a block with no mission keeps its number";
    EXPECT_EQ(p.bloque[1], 1) << "a block the save left out keeps its default";
    EXPECT_EQ(p.barrainfox, 640.25);
    EXPECT_EQ(p.barrainfoy, -12.5);
    // Directory iteration has no guaranteed order, so the names are sorted before they are
    // compared with the full expected list.
    std::vector<std::string> files = files_in_folder();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"bv.ini", "politicabv.ini", "progress.ini"}))
        << "no temporary file is left behind";
}

TEST_F(SavedFilesTest, AWriteKeepsWhatItDoesNotMention) {
    // The file starts with a block, half of a position, a bar and a section the game has no field
    // for, so a write that rebuilt the file from the save alone would lose something visible.
    data.write("p.ini",
               "[bloques]\nbloque7=40\n[bloquesub]\nbloque7x=5\n[barrainfo]\nbarrainfox=77\nbarrainfoy=9\n["
               "otra]\nclave=1\n");
    bv::HubSave save;
    save.quecrear = 40;  // no bar this time, one block
    save.blocks = {{2, 39, 1, 2}};
    ASSERT_TRUE(bv::write_hub_progress(storage, "p.ini", save));
    bv::HubProgress p = bv::read_hub_progress(storage, "p.ini");
    EXPECT_EQ(p.bloque[7], 40);
    EXPECT_EQ(p.bloque_x[7], 5);
    EXPECT_EQ(p.barrainfox, 77);
    EXPECT_EQ(p.bloque[2], 39);
    // HubProgress has no field for this key, so the raw text is the only place to see that it
    // survived.
    EXPECT_NE(data.read("p.ini").find("clave=1"), std::string::npos);

    // A reset touches only the numbers: block 7 goes from 40 back to 7 and block 2 from 39 back to
    // 2, while their x values 5 and 1 and the bar stay.
    ASSERT_TRUE(bv::write_hub_reset(storage, "p.ini"));
    p = bv::read_hub_progress(storage, "p.ini");
    EXPECT_EQ(p.quecrear, 24);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(p.bloque[k], k);
    EXPECT_EQ(p.bloque_x[7], 5) << "the reset leaves the saved positions";
    EXPECT_EQ(p.bloque_x[2], 1);
    EXPECT_EQ(p.barrainfoy, 9);
}

TEST_F(SavedFilesTest, BadValuesReadAsTheKeysDefault) {
    using Read = std::function<double(const bv::Storage&)>;
    // Every reader is widened to double so that one table can hold cases for integer keys and
    // positions alike.
    const Read snd = [](const bv::Storage& s) { return bv::read_settings(s).snd; };
    const Read quecrear = [](const bv::Storage& s) {
        return bv::read_hub_progress(s, bv::kProgressFile).quecrear;
    };
    const Read block5 = [](const bv::Storage& s) {
        return bv::read_hub_progress(s, bv::kProgressFile).bloque[5];
    };
    const Read block5x = [](const bv::Storage& s) {
        return bv::read_hub_progress(s, bv::kProgressFile).bloque_x[5];
    };
    const Read policy = [](const bv::Storage& s) { return bv::read_policy(s); };
    // A block number has two fallbacks. With the key absent, block 5 reads as 5; with the key
    // present but unusable, it reads as this value instead.
    const double no_mission = bv::kNoMissionBlock;
    struct Case {
        const char* file;
        std::string text;
        const Read* read;
        double expected;
    };
    // The table probes both sides of the limits: quecrear 104 is accepted while 105 falls back to
    // 24, and trailing text as in 12abc spoils the whole number rather than reading as 12. The
    // binary case passes an explicit length because a string built from the bare literal would
    // stop at its first zero byte.
    const Case cases[] = {
        {"bv.ini", "[bv]\nsnd=0\n", &snd, 0},
        {"bv.ini", "[bv]\nsnd=abc\n", &snd, 1},
        {"bv.ini", "[bv]\nsnd=nan\n", &snd, 1},
        {"bv.ini", "[bv]\nsnd=inf\n", &snd, 1},
        {"bv.ini", "[bv]\nsnd=1e308\n", &snd, 1},
        {"bv.ini", "[bv]\nsnd=-1\n", &snd, 1},
        {"bv.ini", "[bv]\nsnd=0.5\n", &snd, 1},
        {"bv.ini", "[bv]\nsn", &snd, 1},
        {"bv.ini", "[otra]\nsnd=0\n", &snd, 1},
        {"bv.ini", std::string("\xff\xfe\x00[bv]\x01snd=0\x00\x7f", 16), &snd, 1},
        {"desafios15.ini", "[bloques]\nquecrear=104\n", &quecrear, 104},
        {"desafios15.ini", "[bloques]\nquecrear=-30\n", &quecrear, 24},
        {"desafios15.ini", "[bloques]\nquecrear=1e300\n", &quecrear, 24},
        {"desafios15.ini", "[bloques]\nquecrear=105\n", &quecrear, 24},
        {"desafios15.ini", "[bloques]\nquecrear=30.5\n", &quecrear, 24},
        {"desafios15.ini", "[bloques]\nquecrear=", &quecrear, 24},
        {"desafios15.ini", "[bloques]\nbloque5=99\n", &block5, 99},
        {"desafios15.ini", "[bloques]\nbloque4=99\n", &block5, 5},
        {"desafios15.ini", "[bloques]\nbloque5=abc\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=nan\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=-inf\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=-4\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=0\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=105\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=9e99\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=7.5\n", &block5, no_mission},
        {"desafios15.ini", "[bloques]\nbloque5=", &block5, no_mission},
        {"desafios15.ini", "[bloquesub]\nbloque5x=-12.5\n", &block5x, -12.5},
        {"desafios15.ini", "[bloquesub]\nbloque5x=1e300\n", &block5x, 0},
        {"desafios15.ini", "[bloquesub]\nbloque5x=nan\n", &block5x, 0},
        {"desafios15.ini", "[bloquesub]\nbloque5x=12abc\n", &block5x, 0},
        {"politicabv.ini", "[politica]\naceptada=1\n", &policy, 1},
        {"politicabv.ini", "[politica]\naceptada=2\n", &policy, 0},
        {"politicabv.ini", "[politica]\naceptada=inf\n", &policy, 0},
        {"politicabv.ini", "[politica]\nacept", &policy, 0},
    };
    for (const Case& c : cases) {
        data.write(c.file, c.text);
        EXPECT_EQ((*c.read)(storage), c.expected) << c.file << ": " << c.text;
        // Each case leaves the folder empty again, so the next one is judged on its own file
        // alone.
        fs::remove(data.file(c.file));
    }
}

// Where the folder is a copy of a store kept elsewhere, each write must be pushed out as soon as
// the file is in place, and only a write that happened.
TEST_F(SavedFilesTest, EveryWriteIsAnnouncedOnceTheFileIsInPlace) {
    std::vector<std::string> seen;
    // The folder is listed at the moment of the call, so an announcement made while it is still
    // empty records "nothing".
    storage.on_written([&] { seen.push_back(files_in_folder().empty() ? "nothing" : "file"); });
    bv::HubSave save;
    save.blocks = {{1, 30, 10, 20}};
    const std::pair<const char*, std::function<bool()>> writes[] = {
        {"settings",
         [&] {
             return bv::write_settings(storage, {0, 1});
         }},
        {"policy", [&] { return bv::write_policy(storage, 1); }},
        {"progress", [&] { return bv::write_hub_progress(storage, bv::kProgressFile, save); }},
        {"reset", [&] { return bv::write_hub_reset(storage, bv::kProgressFile); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        seen.clear();
        ASSERT_TRUE(write());
        // Comparing with a one-element list also fails if a write announces itself twice or not at
        // all.
        EXPECT_EQ(seen, std::vector<std::string>{"file"});
    }
    seen.clear();
    // A folder under the settings file's name makes the write fail. The real file has to go first,
    // since a directory cannot be created over it.
    fs::remove(data.file(bv::kSettingsFile));
    fs::create_directory(data.file(bv::kSettingsFile));
    EXPECT_FALSE(bv::write_settings(storage, {1, 1}));
    EXPECT_TRUE(seen.empty());
}

TEST_F(SavedFilesTest, NoFolderOrAnUnwritableOneReadsDefaultsAndRefusesWrites) {
    data.write("blocker", "a file where a folder should be");
    // One storage has no folder at all; the other points below a regular file, where no directory
    // can be created.
    for (const bv::Storage& s : {bv::Storage{}, bv::Storage{data.file("blocker") + "/sub"}}) {
        SCOPED_TRACE(s.dir());
        EXPECT_FALSE(bv::write_settings(s, {0, 0}));
        EXPECT_FALSE(bv::write_policy(s, 1));
        EXPECT_FALSE(bv::write_hub_reset(s, bv::kProgressFile));
        EXPECT_EQ(bv::read_settings(s).snd, 1);
        EXPECT_EQ(bv::read_hub_progress(s, bv::kProgressFile).quecrear, 24);
    }
}

TEST_F(SavedFilesTest, AMissingDataFolderIsCreatedOnTheFirstWrite) {
    // Two levels are missing, so creating only the last one would not be enough.
    const bv::Storage nested{data.file("a/b")};
    ASSERT_TRUE(bv::write_policy(nested, 1));
    EXPECT_EQ(bv::read_policy(nested), 1);
}

TEST_F(SavedFilesTest, AProgressFileNameNeverReachesOutsideTheFolder) {
    const TempDir outside;
    // The name climbs out of the data folder and down into a folder named like the second
    // temporary one.
    const std::string escape = "../" + outside.path().filename().string() + "/x.ini";
    for (const std::string& name : {escape, outside.file("x.ini"), std::string(".."), std::string("")}) {
        EXPECT_FALSE(bv::write_hub_reset(storage, name)) << name;
        EXPECT_EQ(bv::read_hub_progress(storage, name).quecrear, 24);
    }
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

// Whatever sits where the progress file should be, reading returns at once with the fresh
// progress, and the hub's save leaves it exactly as it was.
TEST_F(SavedFilesTest, AFileThatIsThereButCannotBeReadIsLeftAlone) {
    const std::string path = data.file(bv::kProgressFile);
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    // Each entry could trap a careless reader: opening a FIFO normally blocks until a writer
    // appears, /dev/zero never ends, and the last file is one byte over the limit.
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(path); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"a file far too big",
         [&] { data.write(bv::kProgressFile, std::string(eng::IniFile::kMaxBytes + 1, 'x')); }},
    };
    bv::HubSave save;
    save.blocks = {{1, 30, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        // symlink_status looks at the link itself; plain status would follow it and report the
        // device, hiding a link that had been replaced.
        const auto before = fs::symlink_status(path).type();
        EXPECT_EQ(bv::read_hub_progress(storage, bv::kProgressFile).bloque[1], 1);
        EXPECT_FALSE(bv::write_hub_progress(storage, bv::kProgressFile, save));
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        // A count of one means the refused save left no temporary file beside the planted entry.
        EXPECT_EQ(files_in_folder().size(), 1u);
        fs::remove(path);
    }
}

TEST_F(SavedFilesTest, SavingNeverFollowsALinkPlantedInTheFolder) {
    const TempDir outside;
    outside.write("victim", "keep me");
    // The links sit at two names a temporary file might take: a fixed suffix and an unexpanded
    // mkstemp-style template. Writing through either would overwrite the victim.
    for (const std::string& name : {std::string(bv::kSettingsFile) + ".tmp", std::string("bv.ini.XXXXXX")})
        fs::create_symlink(outside.file("victim"), data.file(name));
    ASSERT_TRUE(bv::write_settings(storage, {0, 1}));
    EXPECT_EQ(outside.read("victim"), "keep me");
    EXPECT_EQ(bv::read_settings(storage).snd, 0);
}

TEST_F(SavedFilesTest, AHubBlockNumberOutsideTheStackIsACallersFault) {
    bv::HubSave save;
    // Blocks end at 24, so 25 is the first number past the end.
    save.blocks = {{25, 1, 0, 0}};
    // The bad number throws, unlike a failed write, which returns false; the next check shows that
    // nothing reached the disk.
    EXPECT_THROW(bv::write_hub_progress(storage, bv::kProgressFile, save), eng::DataError);
    EXPECT_FALSE(fs::exists(data.file(bv::kProgressFile)));
}
