#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "app/input_feed.h"
#include "app/options.h"
#include "engine/render/renderer.h"

namespace app {

// Without --steps a run takes this many steps (ten seconds of play), or as many as the input script
// and the screenshots need if they reach further.
inline constexpr int64_t kDefaultSteps = 600;
// With --until-end and no --steps a run stops here (ten minutes of play) even if nobody won or lost.
inline constexpr int64_t kDefaultUntilEndSteps = 36'000;

struct HeadlessPlan {
    int64_t last_step = kDefaultSteps;  // the game's step count at which the run stops
    bool until_end = false;
    std::vector<ScreenshotAt> screenshots;
};

HeadlessPlan plan_headless(const Options& o, const InputScript& script);

// True once the game's `ganar` or `perder` is 1; a game without them never ends.
bool has_ended(eng::Game& g);

// Steps the game to the plan's end, taking screenshots on the way. Returns 0, or 1 when a screenshot
// could not be written or was never reached (each reason one line on err).
int run_headless(InputFeed& feed, eng::Renderer& r, const HeadlessPlan& plan, std::ostream& err);

}  // namespace app
