#pragma once
// What the good and the bad characters have alike: each walks from the right towards the castle
// door at a pace of its own, in the next look of its side's parade, three times its drawn size and
// facing left.
#include <span>
#include <string_view>

#include "engine/instance.h"

class personaje_j17 : public eng::Instance {
public:
    static constexpr double kScale = 3;
    static constexpr double kSlowest = 5, kFastest = 10;  // units per step
    static constexpr int kLooks = 11;                     // the last look is the kind's own sprite

    double velocidad = 0;

    void step() override;
    void draw(eng::Canvas& c) override;

    // The look after `last` (1 to kLooks, then round again from 1).
    static double next_look(double last) { return last < kLooks ? last + 1 : 1; }

protected:
    using Looks = std::span<const std::string_view, kLooks - 1>;
    // Takes the next look of its side: `counter` is that side's global, `looks` the sprites of
    // its first ten looks.
    void dress_and_walk_in(double& counter, Looks looks);
};
