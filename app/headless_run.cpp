/*
 * Runs the game without a window up to a planned step and saves screenshots on the way.
 * plan_headless settles the last step from the options and the script; run_headless then repeats
 * one order: feed the script's events, step, save the shots now due. Step numbers are the game's
 * own count, so steps run during start-up are included.
 */
#include "app/headless_run.h"

#include <algorithm>
#include <variant>

#include "app/frame.h"
#include "engine/globals.h"

namespace app {

HeadlessPlan plan_headless(const Options& o, const InputScript& script) {
    HeadlessPlan plan;
    plan.until_end = o.until_end;
    plan.screenshots = o.screenshots;
    // An explicit count is final, even if the script reaches further. Without one the furthest
    // wins: the default 600, a script ending at 700 and a shot at 900 give 900.
    if (o.steps) {
        plan.last_step = *o.steps;
        return plan;
    }
    plan.last_step = o.until_end ? kDefaultUntilEndSteps : kDefaultSteps;
    plan.last_step = std::max(plan.last_step, script.last_step());
    for (const ScreenshotAt& s : plan.screenshots) plan.last_step = std::max(plan.last_step, s.step);
    return plan;
}

bool has_ended(eng::Game& g) {
    const eng::GlobalTable* table = g.globals();
    if (!table) return false;
    for (const char* flag : {"ganar", "perder"}) {
        const auto v = table->get(flag);
        // A flag that is absent or holds text counts as not set.
        const double* d = v ? std::get_if<double>(&*v) : nullptr;
        if (d && *d == 1) return true;
    }
    return false;
}

int run_headless(InputFeed& feed, eng::Renderer& r, const HeadlessPlan& plan, std::ostream& err) {
    eng::Game& g = feed.game();
    int code = 0;
    std::vector<ScreenshotAt> shots = plan.screenshots;
    std::stable_sort(shots.begin(), shots.end(), [](const ScreenshotAt& a, const ScreenshotAt& b) { return a.step < b.step; });
    size_t next_shot = 0;
    // Screenshots named for steps a start-up already ran are taken at once, from where the game is.
    const auto take_due_screenshots = [&] {
        while (next_shot < shots.size() && shots[next_shot].step <= g.steps()) {
            if (std::string why = save_screenshot(g, r, shots[next_shot].path); !why.empty()) {
                err << "brindavo: " << why << '\n';
                code = 1;
            }
            // Moves on after a failed write too, or the loop would retry the same shot forever.
            ++next_shot;
        }
    };

    take_due_screenshots();
    while (g.steps() < plan.last_step && !(plan.until_end && has_ended(g)) && !g.platform().quit_requested()) {
        feed.before_step();
        g.step();
        take_due_screenshots();
    }
    for (; next_shot < shots.size(); ++next_shot) {
        const ScreenshotAt& s = shots[next_shot];
        err << "brindavo: screenshot " << s.path << " at step " << s.step << " not taken: the run ended at step "
            << g.steps() << '\n';
        code = 1;
    }
    return code;
}

}  // namespace app
