#pragma once
// Runs the whole program as a library call, the way main() does, and keeps what it printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app_test_game.h"

namespace apptest {

struct ProgramRun {
    int code = -1;
    std::string out, err;
};

inline ProgramRun run_program(std::vector<std::string> args,
                              const app::Installer& install = install_test_game,
                              const std::string& stdin_text = "") {
    ProgramRun r;
    auto options = app::parse_options(args);
    EXPECT_TRUE(options) << options.error();
    if (!options) return r;
    std::istringstream in(stdin_text);
    std::ostringstream out, err;
    r.code = app::run_program(*options, install, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A path under the system's temporary folder that no other test process shares: ctest runs tests
// side by side, and one test's clean-up must not remove another's files.
inline std::filesystem::path unique_temp_path(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (name + "_" + std::to_string(::getpid()) + "_" + (test ? test->name() : "setup"));
}

// A fresh folder under the system's temporary one, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& name) : path_(unique_temp_path(name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return file(name);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace apptest
