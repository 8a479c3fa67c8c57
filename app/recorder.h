#pragma once
#include <cstdint>
#include <ostream>
#include <string_view>

#include "engine/input.h"

namespace app {

// Writes what the player did as an input script, line by line and flushed, so that a session that
// ends in a crash still leaves the recording that reproduces it.
class Recorder {
public:
    // Writes the seed line at once.
    Recorder(std::ostream& out, uint64_t seed);
    void input(int64_t step, const eng::InputEvent& e);
    // Things a script cannot replay (a scene change or a global set by a tool) stay as comments,
    // so a reader knows why the replay differs.
    void note(int64_t step, std::string_view what);

private:
    std::ostream& out_;
};

}  // namespace app
