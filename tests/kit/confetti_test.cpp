// The confetti system lives exactly as long as a scene: built at its start, gone at its end.
#include "kit/confetti.h"

#include "engine/scene.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// Follows the particle system held by DemoControl through scene changes. One room creates a
// control when it starts and the other creates none, so the tests can restart a system, lose it,
// or carry a persistent control across. Confetti is thrown with emit_confetti and counted through
// the first control found.
class ConfettiTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.scenes().add({"room_gol", "", [](eng::Game& game) { game.create<DemoControl>(0, 0); }});
        g.scenes().add({"room_otra", "", nullptr});
    }
    // Gives -1 when there is no control or it has no system, which keeps that apart from 0, a
    // system that is present but empty.
    int in_flight() {
        DemoControl* c = g.first<DemoControl>();
        return c && c->particles ? c->particles->size() : -1;
    }
};

TEST_F(ConfettiTest, ThrownConfettiFliesOverEverythingAndIsNotFrozen) {
    g.change_scene_now("room_gol");
    gl().algo = 1;
    kit::emit_confetti(g, 600, -80, 16);
    steps(50);
    EXPECT_EQ(in_flight(), 16) << "every particle lives at least 100 steps";
    EXPECT_EQ(g.first<DemoControl>()->particles->depth, -1005);
    for (const auto& p : g.first<DemoControl>()->particles->particles()) EXPECT_GT(p.y, -80) << "it falls";
}

TEST_F(ConfettiTest, ConfettiInFlightIsGoneAtSceneEnd) {
    g.change_scene_now("room_gol");
    kit::emit_confetti(g, 600, -80, 16);
    g.step();
    ASSERT_EQ(in_flight(), 16);
    g.change_scene_now("room_gol");  // a restart builds a fresh, empty system
    EXPECT_EQ(in_flight(), 0);
    g.change_scene_now("room_otra");
    EXPECT_FALSE(g.exists<DemoControl>());
    kit::emit_confetti(g, 600, -80, 16);  // nobody to throw it: nothing happens
}

TEST_F(ConfettiTest, AControlThatOutlivesItsSceneBuildsAFreshSystemInEach) {
    g.change_scene_now("room_otra");
    auto* control = g.create<DemoControl>(0, 0);
    control->persistent = true;
    kit::emit_confetti(g, 600, -80, 16);
    g.step();
    ASSERT_EQ(in_flight(), 16);
    g.change_scene_now("room_otra");
    ASSERT_EQ(g.first<DemoControl>(), control);
    EXPECT_EQ(in_flight(), 0);
    kit::emit_confetti(g, 600, -80, 5);
    // Five and not 21: the 16 thrown in the previous scene did not come along with the surviving
    // control.
    EXPECT_EQ(in_flight(), 5);
}

}  // namespace
