// INI files and the seeded generator: outside input never crashes, writes are atomic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/ini.h"
#include "engine/random.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, named after the run's seed and the test. It is emptied
// before use as well as after, since a run that was cut short may have left files in it.
class IniTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ini_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& text) {
        const std::string p = (dir / "f.ini").string();
        // Binary mode keeps line ends and NUL bytes as given, and the temporary stream is closed
        // at the end of the statement, before anyone opens the path.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

}  // namespace

TEST_F(IniTest, BadContentReadsAsTheDefault) {
    struct Case {
        // A std::string rather than a char pointer, because some contents hold a NUL and would be
        // cut short there.
        std::string content;
        double expected;
    };
    using namespace std::string_literals;
    // None of the contents stores a 7, so reading 7 means that the default was used.
    const Case cases[] = {
        {"[s]\nk=42\n", 42},
        {"[s]\r\nk = -3.5 \r\n", -3.5},
        {"", 7},
        {"[other]\nk=1\n", 7},
        {"[s]\nk=\n", 7},
        {"[s]\nk=abc\n", 7},
        {"[s]\nk=12abc\n", 7},
        {"[s]\nk=nan\n", 7},
        {"[s]\nk=inf\n", 7},
        {"[s]\nk=1e999\n", 7},
        {"[s]\nk=4", 4},       // no final newline
        {"[s]\nk", 7},         // truncated line
        {"[s\nk=5\n", 7},      // broken header
        {"\xff\xfe\x00garbage\x01\n[s]\nk=9\n"s, 9},
        {"k=5\n[s]\n", 7},     // key outside any section
        {"\xEF\xBB\xBF[s]\nk=3\n", 3},  // a byte-order mark before the first section
        {"[s]\nk=5\0junk\n"s, 7},          // a NUL does not end the value
    };
    for (const Case& c : cases) {
        eng::IniFile f(write(c.content));
        EXPECT_EQ(f.read_real("s", "k", 7), c.expected) << "content: " << c.content;
    }
}

TEST_F(IniTest, MissingFileReadsDefaultsAndSaveCreatesIt) {
    const std::string p = (dir / "new.ini").string();
    eng::IniFile f(p);
    EXPECT_EQ(f.read_real("a", "b", 3), 3);
    f.write_real("a", "b", 5);
    f.write_real("a", "c", 0.25);
    ASSERT_TRUE(f.save());
    eng::IniFile again(p);
    EXPECT_EQ(again.read_real("a", "b", 0), 5);
    EXPECT_EQ(again.read_real("a", "c", 0), 0.25);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(IniTest, KeysTheGameDoesNotOwnAreWrittenBackByteForByte) {
    const std::string p = write("[mine]\nk=1\n[theirs]\nq=\"  a=b \"\nr=\"\"\n");
    eng::IniFile f(p);
    // Reading strips the quotes and keeps the spaces and the equals sign inside them. Saving must
    // still put the quotes back, including the empty pair.
    EXPECT_EQ(f.read_string("theirs", "q", ""), "  a=b ");
    f.write_real("mine", "k", 2);
    ASSERT_TRUE(f.save());
    std::ifstream in(p);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "[mine]\nk=2\n[theirs]\nq=\"  a=b \"\nr=\"\"\n");
}

TEST_F(IniTest, SaveReplacesTheWholeFileAtomically) {
    const std::string p = write("[a]\nb=1\n");
    eng::IniFile f(p);
    f.write_real("a", "b", 2);
    ASSERT_TRUE(f.save());
    std::ifstream in(p);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "[a]\nb=2\n");
}

TEST_F(IniTest, UnwritablePlaceFailsAndKeepsTheValuesInMemory) {
    // A data "directory" that is really a file cannot be written, even by root.
    const std::string blocker = write("not a directory");
    // The path needs a folder where a plain file already stands, so the save has nowhere to write.
    eng::IniFile f(blocker + "/settings.ini");
    f.write_real("a", "b", 2);
    EXPECT_FALSE(f.save());
    EXPECT_EQ(f.read_real("a", "b", 0), 2);  // the game keeps playing with what it has
    EXPECT_EQ(eng::IniFile(blocker).read_real("a", "b", 0), 0);
}

TEST(RandomTest, DrawsStayInTheirRangesAndRepeatWithTheSeed) {
    eng::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double ra = a.range(-2, 3);
        EXPECT_GE(ra, -2);
        EXPECT_LT(ra, 3);
        // Each pass draws once from every generator, so a and b stay in step and can be compared
        // draw by draw.
        EXPECT_EQ(ra, b.range(-2, 3));
        differs |= ra != c.range(-2, 3);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, RoundOfGivesTheEndValuesHalfTheWeight) {
    eng::Random r(5);
    std::map<int, int> counts;
    const int n = 40000;
    // Rounding an even spread over 0 to 4 gives 0 only the half unit below 0.5, so 0.5 / 4 =
    // 0.125, while 2 gets everything from 1.5 to 2.5, so 1 / 4 = 0.25. With 40000 draws the chance
    // scatter is about 0.002, well inside the tolerance.
    for (int i = 0; i < n; ++i) counts[r.round_of(4)]++;
    EXPECT_EQ(counts.size(), 5u);  // 0..4
    EXPECT_NEAR(counts[0] / double(n), 0.125, 0.01);
    EXPECT_NEAR(counts[2] / double(n), 0.25, 0.01);
    EXPECT_NEAR(counts[4] / double(n), 0.125, 0.01);
}

TEST(RandomTest, ChooseReachesEveryListedValue) {
    eng::Random r(9);
    std::set<int> seen;
    // If the three values are equally likely, the chance of missing one in 200 draws is about
    // (2/3)^200, which is next to nothing.
    for (int i = 0; i < 200; ++i) seen.insert(r.choose({6, 8, 4}));
    EXPECT_EQ(seen, (std::set<int>{4, 6, 8}));
}
