// The hub's block stack: how it is built, restored, shaken, burst and refilled, and how a block is
// picked.
#include <cmath>
#include <map>

#include "hub_fixture.h"
#include "kit/body_effects.h"

namespace {

using hubtest::HubGameTest;
using hubtest::rest_y;

// Slots run row by row from 1 to 24, so slots k, k + 8 and k + 16 share a column and 17 to 24 form
// the bottom row. A slot names a place in the stack, while a block's number names its mission. The
// two agree in a fresh stack and part after a win, which is why some tests look up by slot and
// others by number.
class HubStack : public HubGameTest {
protected:
    // Every block stands still in its own column, three to a column, on the floor.
    void expect_clean_stack() {
        // A fatal assertion inside a helper ends the helper but not the test that called it, so
        // the calling test carries on after a failure here.
        ASSERT_EQ(blocks().size(), 24u);
        for (int k = 1; k <= bv::kHubBlocks; ++k) {
            const juego1* b = slot(k);
            ASSERT_NE(b, nullptr) << "slot " << k;
            EXPECT_NEAR(b->x, hub::fresh_x(k), 1.01) << "slot " << k;
            // For the bottom row the expected centre is 712 - 156 * 0.5 = 634, half a block above
            // the floor; the rows above it rest at 478 and 322.
            EXPECT_NEAR(b->y, rest_y(k), 1.5) << "slot " << k;
            EXPECT_NEAR(b->body().vy(), 0, 0.05) << "slot " << k;
        }
    }
    // From the menu into the hub, then into mission N through its block.
    void pick(double number) {
        // The block is found by its number because a refilled slot no longer carries its original
        // one. The pointer must not be used after the step, since the scene change takes the block
        // away.
        juego1* b = carrying(number);
        ASSERT_NE(b, nullptr) << "no block carries " << number;
        tap(b->x, b->y);
        step();
        ASSERT_EQ(g().scene_name(), "room_juego" + std::to_string(int(number)));
    }
    // Back from a mission the way the win overlay's hub button comes back.
    void return_won(double number) {
        // The win has to be in place before the scene change, because the hub looks at it on
        // entry.
        gl().juegogano = number;
        go("room_juegos");
    }
};

TEST_F(HubStack, FreshBuildDropsTheColumnsLeftToRightOntoTheFloor) {
    boot();
    go("room_juegos");
    std::map<int, int> landed_at;  // column → step its bottom block came to rest
    for (int s = 1; s <= hubtest::HubGameTest::kSettleSteps; ++s) {
        step();
        for (int c = 0; c < hub::kColumns; ++c) {
            const juego1* bottom = slot(17 + c);
            // Only the first step within 2 pixels of rest is recorded; later steps must not
            // overwrite it, or every column would end with the same landing step.
            if (!landed_at.count(c) && std::abs(bottom->y - rest_y(17 + c)) < 2) landed_at[c] = s;
        }
    }
    ASSERT_EQ(landed_at.size(), size_t(hub::kColumns));
    for (int c = 1; c < hub::kColumns; ++c) EXPECT_GT(landed_at[c], landed_at[c - 1]) << "column " << c;
    // Column 7 lands last, so its step bounds the wait for the whole bottom row.
    EXPECT_LT(landed_at[7], 150) << "the player should not wait long for the stack";
    expect_clean_stack();
    for (int k = 1; k <= bv::kHubBlocks; ++k) EXPECT_EQ(slot(k)->juego, k);
    EXPECT_EQ(gl().ganados, 0);
}

TEST_F(HubStack, EntryFromTheMenuRebuildsFromTheNumbersInTheFile) {
    bv::HubSave s;
    s.quecrear = 30;
    // The numbers run from 7 to 30, which leaves out 1 to 6. Those six are the missions won, and
    // 30 - 24 gives the same count.
    for (int k = 1; k <= bv::kHubBlocks; ++k) s.blocks.push_back({k, double(k + 6), 0, 0});
    save(s);
    boot();
    enter_hub_and_settle();
    expect_clean_stack();
    for (int k = 1; k <= bv::kHubBlocks; ++k) EXPECT_EQ(slot(k)->juego, k + 6);
    EXPECT_EQ(gl().ganados, 6);
}

TEST_F(HubStack, ReturnWithoutAWinRestoresTheStackWhereItLayAndTheBarTypesAtOnce) {
    boot();
    enter_hub_and_settle();
    pick(7);
    // Leaving the hub for the mission is what writes the file, so the positions are read after the
    // pick and not before it.
    const bv::HubProgress left = saved();
    go("room_juegos");
    EXPECT_EQ(gl().abroeljuego, 0);
    for (int k = 1; k <= bv::kHubBlocks; ++k) {
        EXPECT_DOUBLE_EQ(slot(k)->x, left.bloque_x[size_t(k)]) << "slot " << k;
        EXPECT_NEAR(slot(k)->y, left.bloque_y[size_t(k)], 0.5) << "slot " << k;
    }
    EXPECT_NEAR(bar()->y, left.barrainfoy, 0.5);
    step(12);
    EXPECT_GT(bar()->letra, 0) << "a restored bar already lies on its shelf";
    // Together with the 12 steps above this makes 72, past the 60 after which a won block would
    // burst.
    step(60);
    EXPECT_EQ(blocks().size(), 24u) << "no burst without a win";
    EXPECT_EQ(g().view.x, 0);
    expect_clean_stack();
}

TEST_F(HubStack, AWonBlockShakesTheHubForASecondThenBurstsAndItsColumnIsRefilled) {
    boot();
    enter_hub_and_settle();
    pick(21);  // the bottom of column 4: the two above it must slide down
    return_won(21);
    const juego1* won = carrying(21);
    // The area is copied now because the won block is destroyed by the burst, and the debris is
    // later checked against where it stood.
    const eng::Rect drawn{won->x - 70, won->y - 78, won->x + 70, won->y + 78};
    bool shook = false;
    sounds();
    // The loop runs 59 steps with the block still present; the single step after it is the
    // sixtieth, on which the burst must happen.
    for (int s = 1; s < 60; ++s) {
        step();
        shook |= g().view.x != 0 || g().view.y != 0;
        ASSERT_NE(carrying(21), nullptr) << "burst too early, step " << s;
    }
    EXPECT_TRUE(shook);
    EXPECT_TRUE(heard(sounds(), "snd_terr42"));
    EXPECT_TRUE(g().sounds().playing("snd_terr42"));
    // A bar still typing might not have reached the number yet. Forcing the last step makes the
    // count visible before and after the burst.
    bar()->letra = won_count_last(gl().idioma);  // as if the bar had finished typing
    EXPECT_EQ(bar_text(), "MISSIONS WON: 0 OF 80");

    step();
    EXPECT_EQ(carrying(21), nullptr);
    EXPECT_TRUE(heard(sounds(), "snd_destruccion"));
    EXPECT_EQ(gl().juegogano, 0);
    EXPECT_EQ(gl().quecrear, 25);
    EXPECT_EQ(gl().ganados, 1);
    EXPECT_EQ(g().view.x, 0);
    EXPECT_EQ(g().view.y, 0);
    EXPECT_FALSE(g().sounds().playing("snd_terr42"));
    const auto debris = g().all<particulaclasica>();
    ASSERT_EQ(debris.size(), 100u);
    const std::set<std::string> pieces = {"spr_escombro1", "spr_escombro2", "spr_escombro3", "spr_escombro4"};
    std::set<std::string> seen;
    for (const particulaclasica* d : debris) {
        EXPECT_GE(d->xscale, 1);
        EXPECT_LT(d->xscale, 2);
        EXPECT_EQ(d->xscale, d->yscale);
        EXPECT_TRUE(pieces.count(d->sprite->name)) << d->sprite->name;
        seen.insert(d->sprite->name);
        // Where it was created, give or take its first step of fall.
        EXPECT_TRUE(d->x >= drawn.l - 2 && d->x <= drawn.r + 2 && d->y >= drawn.t - 2 && d->y <= drawn.b + 30);
    }
    // With 100 pieces and a fixed random seed in the fixture, all four sprites turn up on every
    // run.
    EXPECT_EQ(seen.size(), 4u);
    ASSERT_EQ(blocks().size(), 24u) << "exactly one new block";
    // The new block takes over the burst block's slot, 21, but carries the next unused number, 25,
    // and drops in from above.
    const juego1* fresh = slot(21);
    EXPECT_EQ(fresh->juego, 25);
    EXPECT_EQ(fresh->x, hub::refill_x(21));
    EXPECT_EQ(bar_text(), "MISSIONS WON: 1 OF 80") << "the count follows the burst in the same frame";

    step(120);
    EXPECT_EQ(g().count<particulaclasica>(), 0) << "debris fades within 50 steps";
    // Column 4 now holds 5 and 13 slid down to the floor, and 25 on top of them.
    EXPECT_NEAR(slot(13)->y, rest_y(21), 1.5);
    // Slot and height no longer match: slot 13 now rests at 634, slot 5 at 478, and the new block
    // in slot 21 on top at 322.
    EXPECT_NEAR(slot(5)->y, rest_y(13), 1.5);
    EXPECT_NEAR(fresh->y, rest_y(5), 1.5);
    EXPECT_NEAR(fresh->x, hub::refill_x(21), 0.01);
}

TEST_F(HubStack, WhileABurstIsPendingPressesAreSilentAndNeitherReleasesNorTheBackKeyLeave) {
    boot();
    enter_hub_and_settle();
    pick(3);
    return_won(3);
    // Five steps are well short of the 60 the shake lasts, so the burst is still pending during
    // all the input below.
    step(5);
    juego1* other = carrying(9);
    sounds();
    press(other->x, other->y);
    step();
    EXPECT_EQ(other->xscale, 1);
    release(other->x, other->y);
    step();
    key(eng::InputEvent::Type::key_back);
    // The list is emptied by reading it, so one copy serves both checks. It covers the press, the
    // release and the back key, and a single click in it proves that the press was silent.
    const auto heard_now = sounds();
    EXPECT_FALSE(heard(heard_now, "snd_seleccionjuego"));
    EXPECT_EQ(std::count(heard_now.begin(), heard_now.end(), "snd_click"), 1) << "only the back key clicks";
    step();
    EXPECT_EQ(g().scene_name(), "room_juegos");
}

TEST_F(HubStack, APickNeedsPressAndReleaseOnTheSameBlock) {
    struct Case {
        const char* what;
        double number;        // the block pressed
        bool slide_off;       // the pointer leaves it before the release
        int missions;         // mission scenes the game has
        bool enters;
    };
    const Case cases[] = {
        {"a tap enters its mission", 12, false, 80, true},
        {"sliding off before the release", 12, true, 80, false},
        {"its mission is not in the game yet", 12, false, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_game(c.missions);
        boot();
        enter_hub_and_settle();
        juego1* b = carrying(c.number);
        sounds();
        press(b->x, b->y);
        step();
        EXPECT_NEAR(b->xscale, 1.1, 1e-9);
        EXPECT_NEAR(b->yscale, 1.1, 1e-9);
        EXPECT_TRUE(heard(sounds(), "snd_click"));
        if (c.slide_off) {
            // A move of 200 pixels clears the block even when enlarged, as half its height is then
            // about 86.
            move(b->x, b->y - 200);
            step();
            EXPECT_EQ(b->xscale, 1);
        }
        // Releasing at the pointer's current place suits both gestures: on the block after a plain
        // tap, above it after a slide.
        release(g().input().x, g().input().y);
        step();
        EXPECT_EQ(heard(sounds(), "snd_seleccionjuego"), c.enters);
        EXPECT_EQ(g().scene_name(), c.enters ? "room_juego12" : "room_juegos");
        // When the mission is entered the block has gone with the hub's scene, so its scale may be
        // read only in the other cases.
        if (!c.enters) {
            EXPECT_EQ(b->xscale, 1) << "a block that leads nowhere must not stay enlarged";
        }
    }
}

TEST_F(HubStack, ABlockWithNoMissionGrowsOnAPressShrinksOnTheReleaseAndNeverEnters) {
    bv::HubSave s;
    s.quecrear = 90;
    // The numbers run from 67 to 90, so the stack mixes blocks with a mission, up to 80, and
    // blocks without one, from 81. Block 80 shows frame 79 because the icon frames count from 0.
    for (int k = 1; k <= bv::kHubBlocks; ++k) s.blocks.push_back({k, double(k + 66), 0, 0});
    save(s);
    boot();
    enter_hub_and_settle();
    juego1* b = carrying(85);
    EXPECT_EQ(b->sprite->name, "spr_nojuego");
    EXPECT_EQ(carrying(80)->sprite->name, "spr_iconos_juegos");
    EXPECT_EQ(carrying(80)->shown_frame(), 79);
    sounds();
    press(b->x, b->y);
    step();
    EXPECT_TRUE(heard(sounds(), "snd_click"));
    EXPECT_NEAR(b->xscale, 1.1, 1e-9);
    release(b->x, b->y);
    step();
    EXPECT_EQ(b->xscale, 1) << "it shrinks back after the release";
    step();
    EXPECT_EQ(g().scene_name(), "room_juegos");
}

TEST_F(HubStack, TheSpaceKeyRestartsTheHubFromWhatItWrote) {
    boot();
    enter_hub_and_settle();
    // The position is copied first because the restart replaces every block, and the saved value
    // must match the old one.
    const double x21 = slot(21)->x;
    key(eng::InputEvent::Type::key_space);
    EXPECT_EQ(g().scene_name(), "room_juegos");
    EXPECT_EQ(saved().bloque_x[21], x21) << "the scene end wrote the stack";
    EXPECT_LT(slot(21)->y, 0) << "entered from the menu, so it drops in fresh again";
    step(hubtest::HubGameTest::kSettleSteps);
    expect_clean_stack();
}

TEST_F(HubStack, SavedPositionsTheHubCouldNotHaveLeftFallBackToTheFreshDrop) {
    // A return from a mission with a file that lost its positions: every one reads as 0.
    boot();
    // The hub has not been visited in this game, so no stack was ever written, yet entering from a
    // mission asks for saved positions.
    go("room_juego4");
    gl().juegogano = 0;
    go("room_juegos");
    EXPECT_EQ(gl().abroeljuego, 0);
    for (int k = 1; k <= bv::kHubBlocks; ++k) EXPECT_EQ(slot(k)->x, hub::fresh_x(k));
    EXPECT_EQ(bar()->x, hub::kBarX);
    step(hubtest::HubGameTest::kSettleSteps);
    expect_clean_stack();
    EXPECT_EQ(bar_text(), "MISSIONS WON: 0 OF 80");
}

TEST_F(HubStack, AWinWithNoBlockInTheHubDoesNotHoldTheHubInItsShake) {
    boot();
    go("room_juego40");  // reached without its block: mission 40 is not on the stack yet
    return_won(40);
    // The pending win is already cleared on entry. If it stayed set with no block to burst,
    // presses and the back key would be held for good.
    EXPECT_EQ(gl().juegogano, 0);
    // Seventy steps outlast the 60 of a real shake, so a burst that was wrongly started would have
    // shown in the count by now.
    step(70);
    EXPECT_EQ(gl().quecrear, 24) << "the win of a mission not on the stack cannot be counted";
    EXPECT_EQ(g().view.x, 0);
    key(eng::InputEvent::Type::key_back);
    EXPECT_EQ(g().scene_name(), "room_menu");
}

}  // namespace
