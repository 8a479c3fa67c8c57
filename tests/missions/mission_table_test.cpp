// Every mission of the game, one row each: entered through the hub and its briefing, its bot wins
// on every bot seed and careless play loses. A mission added to the game without a row fails the
// last test, so none can come in without a bot that wins it.
#include "missions/mission_table.h"

#include <set>
#include <string>
#include <vector>

#include "tests/missions/mission01_bot.h"
#include "tests/missions/mission02_bot.h"
#include "tests/missions/mission03_bot.h"
#include "tests/missions/mission04_bot.h"
#include "tests/missions/mission05_bot.h"
#include "tests/missions/mission06_bot.h"
#include "tests/missions/mission07_bot.h"
#include "tests/missions/mission08_bot.h"
#include "tests/missions/mission09_bot.h"
#include "tests/missions/mission10_bot.h"
#include "tests/missions/mission11_bot.h"
#include "tests/missions/mission12_bot.h"
#include "tests/missions/mission13_bot.h"
#include "tests/missions/mission14_bot.h"
#include "tests/missions/mission15_bot.h"
#include "tests/missions/mission16_bot.h"
#include "tests/missions/mission17_bot.h"
#include "tests/missions/mission18_bot.h"
#include "tests/missions/mission19_bot.h"
#include "tests/missions/mission20_bot.h"
#include "tests/missions/mission21_bot.h"
#include "tests/missions/mission22_bot.h"
#include "tests/missions/mission23_bot.h"
#include "tests/missions/mission24_bot.h"
#include "tests/missions/mission25_bot.h"
#include "tests/missions/mission26_bot.h"
#include "tests/missions/mission27_bot.h"
#include "tests/missions/mission28_bot.h"
#include "tests/missions/mission29_bot.h"
#include "tests/missions/mission30_bot.h"
#include "tests/missions/mission31_bot.h"
#include "tests/missions/mission32_bot.h"
#include "tests/missions/mission33_bot.h"
#include "tests/missions/mission34_bot.h"
#include "tests/missions/mission35_bot.h"
#include "tests/missions/mission36_bot.h"
#include "tests/missions/mission37_bot.h"
#include "tests/missions/mission38_bot.h"
#include "tests/missions/mission39_bot.h"
#include "tests/missions/mission40_bot.h"
#include "tests/missions/mission41_bot.h"
#include "tests/missions/mission42_bot.h"
#include "tests/missions/mission_players.h"

namespace missiontest {
// Google Test finds this overload through the type of its argument, so it has to sit in the
// namespace of MissionPlayers. It keeps failure messages to the mission's number, where the
// fallback for a struct like this one would print its raw bytes.
void PrintTo(const MissionPlayers& m, std::ostream* os) {
    *os << "mission " << m.number;
}
}  // namespace missiontest

namespace {

using missiontest::MissionPlayers;
using missiontest::MissionRun;

// The table is a local static, built on the first call, so whichever asks first, the parameterized
// suite or the row count test below, gets it complete. Both then read the same vector.
const std::vector<MissionPlayers>& rows() {
    // One row per mission, one line each, so that missions added side by side merge cleanly.
    // clang-format off
    static const std::vector<MissionPlayers> kRows = {
        mission01bot::players(),
        mission02bot::players(),
        mission03bot::players(),
        mission04bot::players(),
        mission05bot::players(),
        mission06bot::players(),
        mission07bot::players(),
        mission08bot::players(),
        mission09bot::players(),
        mission10bot::players(),
        mission11bot::players(),
        mission12bot::players(),
        mission13bot::players(),
        mission14bot::players(),
        mission15bot::players(),
        mission16bot::players(),
        mission17bot::players(),
        mission18bot::players(),
        mission19bot::players(),
        mission20bot::players(),
        mission21bot::players(),
        mission22bot::players(),
        mission23bot::players(),
        mission24bot::players(),
        mission25bot::players(),
        mission26bot::players(),
        mission27bot::players(),
        mission28bot::players(),
        mission29bot::players(),
        mission30bot::players(),
        mission31bot::players(),
        mission32bot::players(),
        mission33bot::players(),
        mission34bot::players(),
        mission35bot::players(),
        mission36bot::players(),
        mission37bot::players(),
        mission38bot::players(),
        mission39bot::players(),
        mission40bot::players(),
        mission41bot::players(),
        mission42bot::players(),
    };
    // clang-format on
    return kRows;
}

class MissionTable : public ::testing::TestWithParam<MissionPlayers> {
protected:
    // Plays one run to its end from the mission's briefing; false if it never ended.
    static bool play(const MissionPlayers& m, const missiontest::Player& player, MissionRun& run) {
        // The briefing goes first, because max_steps bounds play alone.
        run.dismiss_briefing();
        run.play_until_end(m.max_steps, player);
        // play_until_end can also come back because the bound was reached. Asking the run itself
        // tells a run that got stuck from one that was won or lost.
        return run.ended();
    }
    // The number is appended without padding: mission 7 gives "room_juego7". A name such as
    // "room_juego07" does not count as a mission scene.
    static std::string scene(const MissionPlayers& m) { return "room_juego" + std::to_string(m.number); }
};

// Each seed gets two independent runs, and the same seed feeds both the scene and its player. The
// checks are EXPECT, not ASSERT, so one failing seed does not hide the results of the others.
TEST_P(MissionTable, TheBotWinsEverySeedAndCarelessPlayLoses) {
    const MissionPlayers& m = GetParam();
    for (uint64_t seed : missiontest::kBotSeeds) {
        // Both blocks below report the seed with any failure, which is what is needed to replay
        // that one run.
        SCOPED_TRACE("seed " + std::to_string(seed));
        {
            // The braces end this run before the careless one is built, so no two MissionRun
            // objects are alive together.
            MissionRun run(scene(m), seed);
            // The player is made anew for each run, since players may carry state from step to
            // step, as random_taps does with its countdown.
            EXPECT_TRUE(play(m, m.bot(seed), run)) << "the bot's run never ended";
            EXPECT_EQ(run.globals().ganar, 1) << "the bot did not win";
            // Checked besides ganar, so that a run that sets both flags does not pass as a win.
            EXPECT_EQ(run.globals().perder, 0);
        }
        {
            MissionRun run(scene(m), seed);
            EXPECT_TRUE(play(m, m.careless(seed), run)) << "the careless run never ended";
            // A careless run that merely times out fails here as well: losing must be reached, not
            // just a lack of winning.
            EXPECT_EQ(run.globals().perder, 1) << "careless play did not lose";
            EXPECT_EQ(run.globals().ganar, 0);
        }
    }
}

// ValuesIn turns each row into a test of its own, so one mission can be run or fail alone.
INSTANTIATE_TEST_SUITE_P(Missions, MissionTable, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<MissionPlayers>& info) {
                             // Naming by mission number, not by position, keeps a test's name
                             // stable when rows are added. Google Test wants these names unique
                             // within the suite and made of letters, digits or underscores.
                             return "mission" + std::to_string(info.param.number);
                         });

// Multisets ignore the order of the rows but keep repeats: rows 1, 2, 2 differ from missions 1, 2,
// where plain sets would call them equal.
TEST(MissionTableRows, EveryMissionOfTheGameHasExactlyOneRow) {
    std::multiset<int> with_rows;
    for (const MissionPlayers& m : rows()) with_rows.insert(m.number);
    std::multiset<int> in_game;
    for (const MissionEntry& e : mission_table()) in_game.insert(e.number);
    // Equality works both ways: it catches a mission without a row and also a row whose mission
    // the game does not have.
    EXPECT_EQ(with_rows, in_game);
}

}  // namespace
