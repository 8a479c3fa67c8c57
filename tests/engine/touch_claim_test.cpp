// A touch that begins on a button is the button's alone, from its press to its release.
#include <string>
#include <vector>

#include "test_game.h"

using namespace enginetest;
using eng::InputEvent;
using eng::Instance;

namespace {

// Hears every touch handler there is, and writes down which ones ran.
struct Ear : Instance {
    std::vector<std::string> heard;
    void create() override { set_sprite("spr_block"); }
    void touch_press() override { heard.push_back("press"); }
    void touch_hold() override { heard.push_back("hold"); }
    void touch_release() override { heard.push_back("release"); }
    void press_on() override { heard.push_back("press_on"); }
    void release_on() override { heard.push_back("release_on"); }
    void pointer_leave() override { heard.push_back("leave"); }
};

struct ClaimingButton : Ear {
    bool live = true;
    bool go_on_press = false;
    bool claims_touch(double sx, double sy) const override { return live && bbox().contains(sx, sy); }
    void touch_press() override {
        Ear::touch_press();
        if (go_on_press) destroy();
    }
};

class TouchClaimTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g.kinds().add<Ear>("ear");
        g.kinds().add<ClaimingButton>("claiming_button");
        start_empty();
    }
    void send(InputEvent::Type t, double x, double y) {
        g.push_input({t, x, y});
        g.step();
    }
    // Press on (x, y), hold a step, slide away, release there.
    void drag_off(double x, double y) {
        send(InputEvent::Type::press, x, y);
        g.step();
        send(InputEvent::Type::move, 1000, 600);
        send(InputEvent::Type::release, 1000, 600);
    }
};

}  // namespace

TEST_F(TouchClaimTest, ATouchBegunOnAButtonIsHeardByTheButtonAlone) {
    auto* under = g.create<Ear>(200, 200);  // a box handler beneath the button
    auto* elsewhere = g.create<Ear>(600, 400);
    auto* button = g.create<ClaimingButton>(200, 200);
    button->depth = -10;
    send(InputEvent::Type::press, 200, 200);
    EXPECT_TRUE(g.input().claimed);  // what reads the touch state directly can tell too
    g.step();
    send(InputEvent::Type::move, 1000, 600);
    send(InputEvent::Type::release, 1000, 600);
    EXPECT_EQ(button->heard,
              (std::vector<std::string>{"press", "press_on", "hold", "hold", "hold", "leave", "release"}));
    EXPECT_TRUE(under->heard.empty());
    EXPECT_TRUE(elsewhere->heard.empty());

    // The claim ends with the touch: the next one, begun away from the button, is everybody's.
    button->heard.clear();
    tap(600, 400);
    g.step();
    EXPECT_FALSE(g.input().claimed);
    EXPECT_EQ(elsewhere->heard, (std::vector<std::string>{"press", "press_on", "release", "release_on"}));
    EXPECT_EQ(under->heard, (std::vector<std::string>{"press", "release"}));
    EXPECT_EQ(button->heard, (std::vector<std::string>{"press", "release"}));
}

TEST_F(TouchClaimTest, TheClaimOutlivesAButtonThatGoesMidTouch) {
    auto* listener = g.create<Ear>(600, 400);
    g.create<ClaimingButton>(200, 200)->go_on_press = true;
    drag_off(200, 200);
    EXPECT_TRUE(listener->heard.empty());
    tap(600, 400);
    g.step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"press", "press_on", "release", "release_on"}));
}

TEST_F(TouchClaimTest, ADecliningButtonLetsTheTouchThroughAndTheTopButtonWinsAnOverlap) {
    auto* listener = g.create<Ear>(600, 400);
    auto* inert = g.create<ClaimingButton>(200, 200);
    inert->live = false;
    tap(200, 200);
    g.step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"press", "release"}));

    listener->heard.clear();
    inert->heard.clear();
    inert->live = true;
    auto* top = g.create<ClaimingButton>(210, 200);
    top->depth = -5;  // drawn over the first one
    tap(205, 200);
    g.step();
    EXPECT_EQ(top->heard, (std::vector<std::string>{"press", "press_on", "release", "release_on"}));
    EXPECT_TRUE(inert->heard.empty());
    EXPECT_TRUE(listener->heard.empty());
}
