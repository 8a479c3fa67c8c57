// The whole road through the hub: eighty missions won one after the other, each handed over through
// `juegogano` and real scene changes, with the progress file checked after every visit.
#include <set>

#include "engine/render/sprites.h"
#include "hub_fixture.h"

namespace {

class HubProgression : public hubtest::HubGameTest {
protected:
    std::set<int> won;

    // The saved blocks and the missions won so far are exactly 1 … quecrear, each number once.
    void expect_file_consistent() {
        const bv::HubProgress p = saved();
        EXPECT_EQ(p.quecrear, bv::kHubBlocks + double(won.size()));
        std::set<int> numbers(won.begin(), won.end());
        for (int k = 1; k <= bv::kHubBlocks; ++k) {
            const int n = int(p.bloque[size_t(k)]);
            EXPECT_LE(n, p.quecrear) << "block " << k;
            EXPECT_TRUE(numbers.insert(n).second) << "number " << n << " twice";
        }
        EXPECT_EQ(numbers.size(), size_t(p.quecrear));
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), int(p.quecrear));
    }

    // Waits until the hub lets a block be picked.
    void wait_until_idle() {
        for (int s = 0; s < 200 && gl().juegogano != 0; ++s) step();
        ASSERT_EQ(gl().juegogano, 0);
        step(70);  // the refilled block lands on its column
    }

    // In the hub: taps the block of the lowest mission on the stack, wins it, returns.
    void win_lowest_mission() {
        wait_until_idle();
        juego1* pick = nullptr;
        for (juego1* b : blocks())
            if (b->has_mission() && (!pick || b->juego < pick->juego)) pick = b;
        ASSERT_NE(pick, nullptr);
        const int n = int(pick->juego);
        tap(pick->x, pick->y);
        step();
        ASSERT_EQ(g().scene_name(), "room_juego" + std::to_string(n));
        expect_file_consistent();
        gl().juegogano = n;
        go("room_juegos");
        won.insert(n);
    }
};

TEST_F(HubProgression, EightyWinsInARowEndWithTheChampionPanel) {
    boot();
    go("room_juegos");
    step(hubtest::HubGameTest::kSettleSteps);
    for (int w = 1; w <= bv::kMissions; ++w) {
        SCOPED_TRACE("win " + std::to_string(w));
        win_lowest_mission();
        if (HasFatalFailure()) return;
    }
    wait_until_idle();
    EXPECT_EQ(gl().quecrear, 104);
    EXPECT_EQ(gl().ganados, 80);
    for (const juego1* b : blocks()) {
        EXPECT_GT(b->juego, 80);
        EXPECT_EQ(b->sprite->name, "spr_nojuego");
    }
    EXPECT_TRUE(g().exists<ganotodo>()) << "the last burst brings the panel at once";

    // The next visit, from the menu: the panel comes down again over a stack with no mission.
    key(eng::InputEvent::Type::key_back);
    ASSERT_EQ(g().scene_name(), "room_menu");
    won.clear();
    for (int n = 1; n <= bv::kMissions; ++n) won.insert(n);
    expect_file_consistent();
    go("room_juegos");
    step(2);
    EXPECT_TRUE(g().exists<ganotodo>());
    EXPECT_EQ(gl().ganados, 80);
    for (const juego1* b : blocks()) EXPECT_GT(b->juego, 80);
}

TEST_F(HubProgression, AKillBeforeTheHubIsLeftLosesOnlyTheLastWin) {
    boot();
    go("room_juegos");
    step(hubtest::HubGameTest::kSettleSteps);
    win_lowest_mission();
    win_lowest_mission();
    win_lowest_mission();
    wait_until_idle();
    ASSERT_EQ(gl().quecrear, 27);
    ASSERT_EQ(carrying(3), nullptr);

    make_game();  // killed: the hub's scene end never ran
    boot();
    go("room_juegos");
    EXPECT_EQ(gl().quecrear, 26);
    EXPECT_EQ(gl().ganados, 2);
    EXPECT_NE(carrying(3), nullptr) << "mission 3 is back on its block";
    EXPECT_EQ(carrying(1), nullptr);
    EXPECT_EQ(carrying(2), nullptr);
    EXPECT_EQ(carrying(27), nullptr);
}

}  // namespace
