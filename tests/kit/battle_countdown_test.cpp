// The duel countdown: one number a second while play runs, the last with a coin, a frozen tick
// lost rather than kept, and "BATTLE!" fading to nothing.
#include "kit/battle_countdown.h"

#include <string>
#include <vector>

#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// A fighter that owns the count, its first tick half a second in, as the tug of war's does.
struct duelista_t : eng::Instance {
    double battle = 0;
    void create() override {
        kit::start_countdown(battle);
        set_timer(0, 30);
    }
    void timer(int i) override { kit::tick_countdown(*this, i, battle); }
    void draw(eng::Canvas&) override {}
};

class BattleCountdown : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<duelista_t>("duelista_t");
        fighter = g.create<duelista_t>(100, 100);
        started("snd_click");
    }
    // Steps on until the count changes; the steps taken, or -1 within `limit`.
    int steps_to_next_number(int limit) {
        const double before = fighter->battle;
        return steps_until([&] { return fighter->battle != before; }, limit);
    }
    duelista_t* fighter = nullptr;
};

TEST_F(BattleCountdown, CountsThreeTwoOneASecondApartWithACoinOnTheLast) {
    EXPECT_EQ(fighter->battle, 3);
    EXPECT_FALSE(kit::fight_on(fighter->battle));
    struct Tick {
        int steps;
        double left;
        int coins;
    };
    const std::vector<Tick> ticks = {{30, 2, 0}, {60, 1, 0}, {60, 0, 1}};
    for (const Tick& t : ticks) {
        EXPECT_EQ(steps_to_next_number(200), t.steps) << "to " << t.left;
        EXPECT_EQ(fighter->battle, t.left);
        const auto heard = g.sounds().take_started();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "snd_click"), 1) << "to " << t.left;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "snd_coin"), t.coins) << "to " << t.left;
    }
    EXPECT_TRUE(kit::fight_on(fighter->battle));
    EXPECT_EQ(steps_to_next_number(300), -1) << "it stops at nought";
    EXPECT_EQ(started("snd_click"), 0);
    EXPECT_GT(fighter->timer_left(0), 0) << "the owner's timer keeps running";
}

TEST_F(BattleCountdown, ATickThatFallsWhilePlayIsFrozenIsLost) {
    steps(30);
    ASSERT_EQ(fighter->battle, 2);
    started("snd_click");
    gl().algo = 1;  // a pause over the next tick
    steps(60);
    EXPECT_EQ(fighter->battle, 2);
    EXPECT_EQ(started("snd_click"), 0);
    gl().algo = 0;
    EXPECT_EQ(steps_to_next_number(200), 60) << "the next number waits for the next tick";
    EXPECT_EQ(fighter->battle, 1);
}

TEST(BattleCountdownText, FadesOnlyOnceTheFightIsOnAndNeverBelowNothing) {
    struct Case {
        double battle, alfa, want;
    };
    const Case cases[] = {{3, 1, 1}, {1, 1, 1}, {0, 1, 0.97}, {-1, 0.5, 0.47}, {0, 0.01, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        double alfa = c.alfa;
        kit::fade_countdown(alfa, c.battle);
        EXPECT_NEAR(alfa, c.want, 1e-12) << "battle " << c.battle << ", alfa " << c.alfa;
    }
    EXPECT_EQ(kit::countdown_text(3), "3");
    EXPECT_EQ(kit::countdown_text(1), "1");
    EXPECT_EQ(kit::countdown_text(0), "BATTLE!");
    EXPECT_EQ(kit::countdown_text(-2), "BATTLE!");
}

}  // namespace
