// Boxing: the boxer punches the logs that pop up on the stump and must spare the animals.
#include <algorithm>
#include <string>
#include <vector>

#include "missions/mission11/animalitos.h"
#include "missions/mission11/banqueta.h"
#include "missions/mission11/jugador1j12_new_new.h"
#include "missions/mission11/mitad_tronco.h"
#include "missions/mission11/tronco_box.h"
#include "overlays/mission_buttons.h"
#include "tests/missions/mission11_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego11";

int count_of(const std::vector<std::string>& names, const std::string& name) {
    return int(std::count(names.begin(), names.end(), name));
}

// A run in play whose stand shows only what a test puts on it.
class Boxing {
public:
    explicit Boxing(uint64_t seed = 1) : run(kScene, seed) {
        run.dismiss_briefing();
        stand = static_cast<banqueta*>(run.first("banqueta"));
        boxer = static_cast<jugador1j12_new_new*>(run.first("jugador1j12_new_new"));
        for (eng::Instance* i : run.all("tronco_box")) i->destroy();
        for (eng::Instance* i : run.all("animalitos")) i->destroy();
        stand->crear = 1e9;
        run.step();
        run.game().sounds().take_started();
    }
    template <class T>
    T* put_on_stand() {
        return run.game().create<T>(stand->x, stand->y - banqueta::kAbove);
    }
    void punch() {
        run.tap(640, 360);
        run.step();
    }
    std::vector<std::string> sounds() { return run.game().sounds().take_started(); }

    MissionRun run;
    banqueta* stand = nullptr;
    jugador1j12_new_new* boxer = nullptr;
};

TEST(Mission11, APunchAtAnEmptyStandOnlySwishesAndTheNextWaitsForTheFistToComeBack) {
    Boxing b;
    b.punch();
    EXPECT_EQ(b.sounds(), std::vector<std::string>{"snd_flecha"});
    EXPECT_EQ(b.boxer->golpeando, 1);
    EXPECT_EQ(b.boxer->shown_frame(), 1);
    // A log that pops up while the fist is out is safe until it is back.
    b.put_on_stand<tronco_box>();
    b.punch();
    EXPECT_TRUE(b.run.first("tronco_box"));
    EXPECT_TRUE(b.sounds().empty());
    b.run.step(jugador1j12_new_new::kPunchSteps);
    EXPECT_EQ(b.boxer->shown_frame(), 0);
    b.punch();
    EXPECT_FALSE(b.run.first("tronco_box"));
    EXPECT_EQ(b.run.globals().puntajej[11], 1);
}

TEST(Mission11, APunchedLogBreaksInTwoHalvesThatFlyOffAndAreGone) {
    Boxing b;
    const tronco_box* log = b.put_on_stand<tronco_box>();
    const double lx = log->x, ly = log->y;
    b.punch();
    EXPECT_EQ(b.run.globals().puntajej[11], 1);
    EXPECT_EQ(b.run.globals().puntajeparcial, 1);
    const auto sounds = b.sounds();
    EXPECT_EQ(count_of(sounds, "snd_flecha"), 1);
    EXPECT_EQ(count_of(sounds, "snd_golpe_puno1") + count_of(sounds, "snd_golpe_puno2"), 1);
    EXPECT_GE(count_of(sounds, "snd_roto"), 1);
    EXPECT_EQ(count_of(sounds, "snd_animal1") + count_of(sounds, "snd_animal2"), 0);
    const eng::Instance* top = b.run.first("part1");
    const eng::Instance* bottom = b.run.first("part2");
    ASSERT_TRUE(top && bottom);
    EXPECT_NEAR(top->x, lx, 5);
    EXPECT_LT(top->y, ly - 20) << "the top half starts where the log's top was, and is knocked up";
    EXPECT_GT(bottom->y, ly + 20);
    int steps = 0;
    while ((b.run.first("part1") || b.run.first("part2")) && steps < 600) {
        b.run.step();
        ++steps;
    }
    EXPECT_LT(steps, 240) << "the halves fall out of the scene and go within a few seconds";
    EXPECT_EQ(b.run.globals().perder, 0);
}

// Once an animal has been hit the mission is lost a second later, whatever else happens in
// between: logs broken meanwhile score, but even the tenth does not win.
TEST(Mission11, AnAnimalHitLosesSixtyStepsLaterEvenIfLogsAreBrokenInBetween) {
    for (int score_before : {0, 9}) {
        SCOPED_TRACE("score before " + std::to_string(score_before));
        Boxing b;
        b.run.globals().puntajej[11] = score_before;
        animalitos* animal = b.put_on_stand<animalitos>();
        b.punch();
        const auto sounds = b.sounds();
        EXPECT_EQ(count_of(sounds, "snd_animal1") + count_of(sounds, "snd_animal2"), 1);
        EXPECT_EQ(count_of(sounds, "snd_golpe_puno1") + count_of(sounds, "snd_golpe_puno2"), 1);
        EXPECT_DOUBLE_EQ(animal->xscale, jugador1j12_new_new::kHitAnimalScale);
        EXPECT_EQ(b.boxer->golpeeanimal, 1);
        // It stays up a second after the hit instead of the half second it was shown for.
        b.run.step(40);
        EXPECT_TRUE(animal->alive());
        animal->destroy();
        b.put_on_stand<tronco_box>();
        b.punch();
        EXPECT_EQ(b.run.globals().puntajej[11], score_before + 1);
        EXPECT_EQ(b.run.globals().ganar, 0);
        int until_loss = 41;  // steps since the punch's own step
        while (b.run.globals().perder == 0 && until_loss < 200) {
            b.run.step();
            ++until_loss;
        }
        EXPECT_EQ(until_loss, jugador1j12_new_new::kLossDelay);
        EXPECT_EQ(b.run.globals().ganar, 0);
    }
}

TEST(Mission11, PunchingTheSameAnimalAgainKeepsItUpButDoesNotPutTheLossOff) {
    Boxing b;
    animalitos* animal = b.put_on_stand<animalitos>();
    b.punch();
    b.run.step(30);
    b.punch();
    int steps = 31;  // since the first punch's own step
    while (b.run.globals().perder == 0 && steps < 200) {
        b.run.step();
        ++steps;
    }
    EXPECT_EQ(steps, jugador1j12_new_new::kLossDelay);
    EXPECT_TRUE(animal->alive()) << "the second punch gave it another second on the stand";
}

TEST(Mission11, TheTenthLogWinsAndTheLampsFollowTheScore) {
    Boxing b;
    for (int n = 1; n <= 10; ++n) {
        b.put_on_stand<tronco_box>();
        b.punch();
        EXPECT_EQ(b.run.globals().puntajeparcial, n);
        EXPECT_EQ(b.run.globals().ganar, n == 10 ? 1 : 0);
        b.run.step(jugador1j12_new_new::kPunchSteps);
    }
    EXPECT_EQ(b.run.globals().perder, 0);
}

TEST(Mission11, TheStandShowsOneThingAtATimeAndOnlyWhilePlayRuns) {
    MissionRun run(kScene, 2);
    // Under the briefing the stand waits: nothing pops up.
    for (int i = 0; i < 120 && run.globals().tuto == 0; ++i) run.step();
    run.step(60);
    EXPECT_FALSE(run.first("tronco_box") || run.first("animalitos"));
    const auto* stand = static_cast<banqueta*>(run.first("banqueta"));
    EXPECT_EQ(stand->crear, 15);
    run.tap(640, 360);
    run.step(10);
    int logs = 0, animals = 0, empty_steps = 0, longest_gap = 0, gap = 0;
    for (int i = 0; i < 3000; ++i) {
        run.step();
        const auto shown = run.all("tronco_box").size() + run.all("animalitos").size();
        ASSERT_LE(shown, 1u);
        if (shown == 0) {
            ++empty_steps;
            longest_gap = std::max(longest_gap, ++gap);
            continue;
        }
        if (gap > 0) {
            const eng::Instance* thing =
                run.first("tronco_box") ? run.first("tronco_box") : run.first("animalitos");
            EXPECT_DOUBLE_EQ(thing->x, stand->x);
            EXPECT_DOUBLE_EQ(thing->y, stand->y - banqueta::kAbove);
            (run.first("tronco_box") ? logs : animals) += 1;
        }
        gap = 0;
    }
    EXPECT_GT(logs, 15);
    EXPECT_GT(animals, 15);
    EXPECT_LE(longest_gap, int(banqueta::kLongestWait) + 1);
    EXPECT_EQ(run.globals().perder, 0);
}

TEST(Mission11, EveryAnimalComesUpAndTheTwoEndsHalfAsOften) {
    MissionRun run(kScene, 7);
    run.dismiss_briefing();
    std::vector<int> seen(animalitos::kAnimals, 0);
    for (int i = 0; i < 4000; ++i) {
        animalitos* a = run.game().create<animalitos>(0, 0);
        ++seen[a->shown_frame()];
        a->destroy();
    }
    for (int f = 1; f < animalitos::kAnimals - 1; ++f) EXPECT_GT(seen[f], 150) << f;
    EXPECT_GT(seen.front(), 60);
    EXPECT_LT(seen.front(), 150);
    EXPECT_GT(seen.back(), 60);
    EXPECT_LT(seen.back(), 150);
}

// The boxer breathes only while play runs; an animal breathes always. Both keep within their
// bounds and both sink and swell.
TEST(Mission11, BoxerAndAnimalsBreatheWithinTheirBounds) {
    struct Case {
        const char* who;
        double low, high, rate;
        bool breathes_frozen;
    };
    for (const Case& c :
         {Case{"boxer", 0.98, 0.99, 0.0012, false}, Case{"animal", 0.95, 0.99, 0.002, true}}) {
        SCOPED_TRACE(c.who);
        Boxing b;
        eng::Instance* who = b.boxer;
        if (c.breathes_frozen) {
            who = b.put_on_stand<animalitos>();
            who->set_timer(0, 1000);  // a breath is longer than the half second it is shown for
        }
        // Begin inside the bounds, so that every later value must stay within one step of them.
        b.run.step(30);
        double lowest = 9, highest = 0;
        for (int i = 0; i < 60; ++i) {
            b.run.step();
            lowest = std::min(lowest, who->yscale);
            highest = std::max(highest, who->yscale);
        }
        EXPECT_GE(lowest, c.low - c.rate - 1e-9);
        EXPECT_LE(highest, c.high + c.rate + 1e-9);
        EXPECT_LT(lowest, c.low + 2 * c.rate) << "it sinks to its floor";
        EXPECT_GT(highest, c.high - 2 * c.rate) << "and swells back";
        b.run.globals().receso = 1;
        b.run.step(2);
        const double frozen_at = who->yscale;
        b.run.step(3);
        EXPECT_EQ(who->yscale != frozen_at, c.breathes_frozen);
    }
}

// No punch from a press that play does not hear: under the pause dialog, or on the pause and
// menu buttons themselves.
TEST(Mission11, APressPlayDoesNotHearThrowsNoPunch) {
    struct Case {
        const char* what;
        bool frozen;
        double x, y;
    };
    for (const Case& c : {Case{"frozen", true, 640, 360}, Case{"pause button", false, kBotonRestartX, 52},
                          Case{"menu button", false, kBotonMenuX, 52}}) {
        SCOPED_TRACE(c.what);
        Boxing b;
        b.put_on_stand<tronco_box>();
        if (c.frozen) {
            b.run.globals().receso = 1;
            b.run.step(2);
        }
        b.sounds();
        b.run.press(c.x, c.y);
        b.run.step();
        EXPECT_EQ(b.boxer->golpeando, 0);
        EXPECT_TRUE(b.run.first("tronco_box"));
        EXPECT_EQ(count_of(b.sounds(), "snd_flecha"), 0);
        EXPECT_EQ(b.run.globals().puntajej[11], 0);
    }
}

}  // namespace
