#include "app/step_clock.h"

#include <cmath>

#include "engine/types.h"

namespace app {

namespace {
constexpr double kStep = 1.0 / eng::kStepsPerSecond;
}  // namespace

double StepClock::seconds_to_next_step() const { return owed_ < kStep ? kStep - owed_ : 0; }

int StepClock::advance(double elapsed_seconds) {
    if (elapsed_seconds > 0) owed_ += elapsed_seconds;
    // The epsilon keeps three frames of exactly 1/60 s from adding up to 2.9999 steps.
    int n = int(owed_ / kStep + 1e-9);
    if (n > kMaxCatchUp) {
        owed_ = std::fmod(owed_, kStep);
        return kMaxCatchUp;
    }
    owed_ -= n * kStep;
    return n;
}

}  // namespace app
