#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/parsed.h"
#include "engine/input.h"

namespace app {

// One event of a script: pushed just before step `step` runs (steps count from 1).
struct ScriptedInput {
    int64_t step = 1;
    eng::InputEvent event;
};

// What the player did, one command a line: `STEP press X Y`, `STEP move X Y`, `STEP release X Y`,
// `STEP key back|space|t`. `#` starts a comment; blank lines are skipped; a `seed N` line may come
// before the first event (an explicit --seed wins over it). Steps never go backwards.
struct InputScript {
    std::optional<uint64_t> seed;
    std::vector<ScriptedInput> events;
    int64_t last_step() const { return events.empty() ? 0 : events.back().step; }
};

// `source` names the text in errors, which read "SOURCE:LINE: what is wrong".
Parsed<InputScript> parse_input_script(std::string_view text, const std::string& source);
Parsed<InputScript> load_input_script(const std::string& path);

}  // namespace app
