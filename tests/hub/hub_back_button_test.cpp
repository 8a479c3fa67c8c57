// The hub's on-screen way back: shown only where the device has no back key, and a completed press
// and release on it is the back key.
#include <algorithm>

#include "hub/boton_atras.h"
#include "hub_fixture.h"

namespace {

using hubtest::HubGameTest;
using HubBackButton = HubGameTest;

// SetUp has already built a game with the default platform, so each pass sets the flag first and
// then builds another game that sees it from the start.
TEST_F(HubBackButton, OnlyWhereThereIsNoBackKey) {
    for (const bool android : {false, true}) {
        SCOPED_TRACE(android ? "android" : "desktop or browser");
        platform.android = android;
        make_game();
        boot();
        enter_hub_and_settle();
        EXPECT_EQ(g().count<boton_atras>(), android ? 0 : 1);
    }
}

TEST_F(HubBackButton, ACompletedTapGoesBackToTheMenuAndASlideOffDoesNot) {
    boot();
    enter_hub_and_settle();
    const boton_atras* button = g().first<boton_atras>();
    ASSERT_NE(button, nullptr);
    const double x = button->x, y = button->y;

    press(x, y);
    step();
    EXPECT_EQ(button->shown_frame(), 1) << "pressed while the finger is on it";
    move(x + 150, y + 150);
    step();
    EXPECT_EQ(button->shown_frame(), 0);
    release(x + 150, y + 150);
    step(3);
    EXPECT_EQ(g().scene_name(), "room_juegos") << "slid off: the player changed their mind";

    // Reading the started sounds also empties the list, so the count below covers the second
    // gesture alone and not the press that slid off.
    sounds();
    press(x, y);
    step();
    release(x, y);
    step(2);
    const auto heard_now = sounds();
    EXPECT_EQ(std::count(heard_now.begin(), heard_now.end(), "snd_click"), 1) << "the back key's own click";
    EXPECT_EQ(g().scene_name(), "room_menu");
}

TEST_F(HubBackButton, WhileABurstIsPendingItHoldsTheHubLikeTheKey) {
    boot();
    enter_hub_and_settle();
    // Setting the pending win by hand, with no scene change, leaves the hub's blocks as they
    // settled. The tap queues press and release together, and three steps give a wrongly accepted
    // tap time to change the scene.
    gl().juegogano = 3;
    const boton_atras* button = g().first<boton_atras>();
    tap(button->x, button->y);
    step(3);
    EXPECT_EQ(g().scene_name(), "room_juegos");
}

}  // namespace
