// A player's phone can kill the game at any instant: whatever moment a save is cut at, the file
// read back afterwards is the old content or the new, never a mix, and never gone.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/saved_files.h"
#include "core_fixture.h"

using namespace coretest;

TEST(SavedFilesUnderKill, EveryFileReadBackIsTheOldOrTheNewContent) {
    const TempDir data;
    const bv::Storage storage(data.path().string());
    ASSERT_TRUE(bv::write_settings(storage, {0, 1}));
    const std::string a = data.read(bv::kSettingsFile);
    ASSERT_TRUE(bv::write_settings(storage, {1, 0}));
    const std::string b = data.read(bv::kSettingsFile);

    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> wait_us(0, 3000);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 0;; ++k) bv::write_settings(storage, {double(k % 2), double(1 - k % 2)});
        }
        ::usleep(useconds_t(wait_us(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = data.read(bv::kSettingsFile);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": torn file: " << now;
    }
    // The next orderly save clears what the kills left half-made.
    ASSERT_TRUE(bv::write_settings(storage, {1, 1}));
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 1);
}
