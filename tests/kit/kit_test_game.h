#pragma once
// A game with the core's globals, the game's sounds and the kit's kinds and art, in one empty scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "kit/register_kit.h"
#include "tests/data_roots.h"

namespace kittest {

class KitTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    eng::Game g{platform, 11};

    void SetUp() override {
        g.set_assets(testdata::game());
        g.sprites().load(g.assets(), testdata::sprites_in(g.assets(), {"kit"}));
        g.sounds().load_recipes(g.assets(), g.assets().manifest().sounds);
        g.set_globals(std::make_unique<Globals>());
        register_kit(g.kinds());
        g.scenes().add({"room_t", "", nullptr});
        g.start("room_t");
    }
    Globals& gl() { return G(g); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) g.step();
    }
    // Steps until the condition holds; the number of steps taken, or -1 after `limit`.
    int steps_until(const std::function<bool()>& done, int limit) {
        for (int n = 1; n <= limit; ++n) {
            g.step();
            if (done()) return n;
        }
        return -1;
    }
    // How many times the sound was started since the last call.
    int started(const std::string& sound) {
        const auto names = g.sounds().take_started();
        return int(std::count(names.begin(), names.end(), sound));
    }
};

}  // namespace kittest
