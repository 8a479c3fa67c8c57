#pragma once
// The data the tests read, found as the program finds its own: beside the test program.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "source_tree.h"

namespace testdata {

// The game's data, as the build tree holds it.
inline eng::Assets game() {
    return eng::Assets(eng::find_data_root("", eng::program_dir()));
}

// The tests' own fixtures, named from the source tree's root ("tests/engine/fixtures/...").
inline eng::Assets fixtures() {
    return eng::Assets((std::filesystem::path(eng::program_dir()) / "test_data").string());
}

// The sprite and sound files of a few data folders ("core", "tests/engine/art").
inline std::vector<std::string> sprites_in(const eng::Assets& data, const std::vector<std::string>& folders) {
    return eng::under(data.manifest().sprites, folders);
}
inline std::vector<std::string> sounds_in(const eng::Assets& data, const std::vector<std::string>& folders) {
    return eng::under(data.manifest().sounds, folders);
}

// A file of the source tree, for tests of readers that take a path of their own.
inline std::string source_file(const std::string& relative) {
    return (std::filesystem::path(kSourceDir) / relative).string();
}

}  // namespace testdata
