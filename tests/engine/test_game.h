#pragma once
// A small game for engine tests: a recording platform, the fixture sprites, one empty scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "tests/data_roots.h"

namespace enginetest {

// A fixture's data name.
inline std::string fixture_path(const std::string& rel) {
    return "tests/engine/fixtures/" + rel;
}

class GameTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    eng::Game g{platform, 7};

    void SetUp() override {
        g.set_assets(testdata::fixtures());
        g.sprites().load(g.assets(), testdata::sprites_in(g.assets(), {"tests/engine/fixtures"}));
    }
    // Adds and enters a scene with nothing placed.
    void start_empty(const std::string& name = "room_test") {
        g.scenes().add({name, "", nullptr});
        g.start(name);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) g.step();
    }
    void tap(double x, double y) {
        g.push_input({eng::InputEvent::Type::press, x, y});
        g.push_input({eng::InputEvent::Type::release, x, y});
    }
};

}  // namespace enginetest
