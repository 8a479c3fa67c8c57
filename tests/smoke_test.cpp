#include <gtest/gtest.h>
#include "engine/game.h"
TEST(Smoke, GameConstructs) {
    eng::RecordingPlatform p;
    eng::Game g(p, 1);
    EXPECT_EQ(g.steps(), 0);
}
