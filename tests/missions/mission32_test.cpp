// Warrior: holding stops the aim and charges the throw, the release throws a mace on its chain
// along the aim; a mace harmless while it leaves his hand kills him once it has been away and comes
// back; it breaks on a monster (two points each), after six knocks, or far out of the hall, and
// its invisible copy goes with it.
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "engine/types.h"
#include "kit/animated_effects.h"
#include "missions/mission32/enemigo_j32.h"
#include "missions/mission32/eslabon_j2.h"
#include "missions/mission32/guerrero_2p1j2.h"
#include "missions/mission32/mazasc.h"
#include "missions/mission32/mazasc_inv.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego32";

guerrero_2p1j2& warrior_of(MissionRun& run) {
    return *static_cast<guerrero_2p1j2*>(run.first("2p1j2"));
}
std::vector<mazasc*> maces_of(MissionRun& run) {
    return run.game().all<mazasc>();
}

// Play running and the sounds heard so far forgotten.
void playing(MissionRun& run) {
    run.dismiss_briefing();
    run.game().sounds().take_started();
}

// A held finger stops the aim where it points and charges 2.5 a step up to 100; the release
// throws a mace 74 units out along the aim, its four links strung back towards his hand, and the
// aim turns again, 5 degrees a step.
TEST(Mission32, AHoldStopsTheAimAndChargesAndTheReleaseThrowsAlongIt) {
    struct Case {
        int held;
        double charge;
    };
    for (const Case& c : {Case{1, 2.5}, Case{10, 25}, Case{40, 100}, Case{70, 100}}) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        MissionRun run(kScene, 1);
        playing(run);
        guerrero_2p1j2& w = warrior_of(run);
        const double turning = w.rotacion;
        run.step();
        EXPECT_DOUBLE_EQ(std::fmod(w.rotacion - turning + 360, 360), guerrero_2p1j2::kAimTurn);
        const double aim = w.rotacion;
        run.press(640, 360);
        run.step(c.held);
        EXPECT_DOUBLE_EQ(w.rotacion, aim) << "the aim holds while the finger is down";
        EXPECT_DOUBLE_EQ(w.fuerza, c.charge);
        EXPECT_EQ(w.subim, c.charge > 95 ? 1 : 0) << "the held mace glows at full charge";
        run.release(640, 360);
        run.step();
        ASSERT_EQ(maces_of(run).size(), 1u);
        const mazasc& mace = *maces_of(run)[0];
        EXPECT_NEAR(mace.xstart, w.x + eng::lengthdir_x(74, aim), 1e-6);
        EXPECT_NEAR(mace.ystart, w.y + eng::lengthdir_y(74, aim), 1e-6);
        EXPECT_EQ(run.times_started("snd_lanzarj2"), 1);
        std::vector<eslabon_j2*> links = run.game().all<eslabon_j2>();
        ASSERT_EQ(links.size(), 4u);
        for (size_t k = 0; k < links.size(); ++k) {
            const double out = mazasc::kLinkAt[k];
            EXPECT_NEAR(links[k]->xstart, mace.xstart + eng::lengthdir_x(out, aim + 180), 1e-6);
            EXPECT_NEAR(links[k]->ystart, mace.ystart + eng::lengthdir_y(out, aim + 180), 1e-6);
        }
        EXPECT_EQ(w.fuerza, 0);
        EXPECT_EQ(w.rotar, 1);
        EXPECT_DOUBLE_EQ(std::fmod(w.rotacion - aim + 360, 360), guerrero_2p1j2::kAimTurn);
        // Launched at a fifth of a unit a step per point of charge, less what its chain takes.
        const double speed = std::hypot(mace.x - mace.xprevious, mace.y - mace.yprevious);
        EXPECT_NEAR(speed, c.charge * 0.2, 0.1 + c.charge * 0.03);
    }
}

// The aim holds still under the briefing and the pause, and nothing there charges or throws.
TEST(Mission32, NothingTurnsChargesOrThrowsWhilePlayIsFrozen) {
    MissionRun run(kScene, 2);
    for (int i = 0; i < 60; ++i) run.step();
    guerrero_2p1j2& w = warrior_of(run);
    ASSERT_EQ(run.globals().tuto, 1);
    EXPECT_EQ(w.rotacion, 0);
    run.globals().receso = 1;
    run.step();
    run.press(640, 360);
    run.step(10);
    run.release(640, 360);
    run.step();
    EXPECT_EQ(w.rotacion, 0);
    EXPECT_EQ(w.fuerza, 0);
    EXPECT_TRUE(maces_of(run).empty());
}

// A tap throws with no charge: the mace drops from where the aim points. Fallen on his head it
// never gets clear of him, so it hurts him but cannot kill him, and it breaks on him in the end.
TEST(Mission32, AMaceDroppedOnHisHeadCannotKillHimAndBreaksThere) {
    MissionRun run(kScene, 3);
    playing(run);
    guerrero_2p1j2& w = warrior_of(run);
    w.rotacion = 90 - guerrero_2p1j2::kAimTurn;  // straight up at the next step
    run.step();
    run.tap(640, 360);
    run.step();
    ASSERT_EQ(maces_of(run).size(), 1u);
    const int id = maces_of(run)[0]->id();
    bool hurt = false;
    for (int i = 0; i < 240 && run.game().find_id(id); ++i) {
        run.step();
        ASSERT_TRUE(run.game().all<mazasc_inv>().empty()) << "step " << i;
        hurt |= w.sprite->name == "spr_2p1j2_da";
    }
    EXPECT_TRUE(hurt);
    EXPECT_EQ(run.game().find_id(id), nullptr) << "it broke";
    EXPECT_EQ(run.globals().perder, 0);
}

// A mace that has been clear of him carries its copy; coming back to him it kills him: every
// mace breaks and the mission is lost.
TEST(Mission32, AMaceThatComesBackToHimKillsHim) {
    MissionRun run(kScene, 4);
    playing(run);
    guerrero_2p1j2& w = warrior_of(run);
    auto* other = run.game().create<mazasc>(420, 560);  // a second one, lying far off
    auto* mace = run.game().create<mazasc>(w.x + 300, w.y - 20);
    run.step();
    ASSERT_EQ(run.game().all<mazasc_inv>().size(), 2u) << "both are clear of him";
    const int other_id = other->id();
    mace->body().set_velocity(-12, 0);
    const int died = run.steps_until(60, [&] { return run.globals().perder == 1; });
    ASSERT_GT(died, 0);
    EXPECT_EQ(w.sprite->name, "spr_2p1j2_da");
    EXPECT_TRUE(maces_of(run).empty());
    EXPECT_EQ(run.game().find_id(other_id), nullptr);
    EXPECT_TRUE(run.game().all<mazasc_inv>().empty()) << "no copy outlives its mace";
    EXPECT_TRUE(run.game().all<eslabon_j2>().empty());
    EXPECT_EQ(run.globals().ganar, 0);
}

// Each monster a mace reaches is worth two points, goes up in smoke and breaks the mace; the fifth
// wins.
TEST(Mission32, EachMonsterIsTwoPointsAndTheFifthWins) {
    MissionRun run(kScene, 5);
    playing(run);
    std::vector<double> scores;
    for (enemigo_j32* monster : run.game().all<enemigo_j32>()) {
        const int id = monster->id();
        auto* mace = run.game().create<mazasc>(monster->x, monster->y - 90);
        mace->body().set_velocity(0, 8);
        ASSERT_GT(run.steps_until(30, [&] { return run.game().find_id(id) == nullptr; }), 0);
        EXPECT_TRUE(maces_of(run).empty()) << "the mace broke on it";
        EXPECT_FALSE(run.game().all<humo_mesa>().empty());
        run.step();
        scores.push_back(run.globals().puntajeparcial);
    }
    EXPECT_EQ(scores, (std::vector<double>{2, 4, 6, 8, 10}));
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(run.globals().perder, 0);
}

// A mace breaks on its sixth knock, one every five steps at most, whether the mace or its chain
// knocks; its copy goes with it, whatever other maces are still about. One lost far out of the hall
// goes quietly.
TEST(Mission32, AMaceBreaksAfterSixKnocksOrFarOutAndItsCopyGoesWithIt) {
    MissionRun run(kScene, 6);
    playing(run);
    auto* lying = run.game().create<mazasc>(300, 560);   // drops to rest on its own chain
    auto* keeper = run.game().create<mazasc>(900, 300);  // another, in the air
    run.step();
    ASSERT_EQ(run.game().all<mazasc_inv>().size(), 2u);
    const int lying_id = lying->id();
    int knocks = 0;
    const int broke = run.steps_until(120, [&] {
        knocks += run.times_started("snd_golpepelota") > 0;
        return run.game().find_id(lying_id) == nullptr;
    });
    ASSERT_GT(broke, 25);
    EXPECT_LT(broke, 60);
    EXPECT_GE(knocks, 6);
    EXPECT_EQ(run.game().all<mazasc_inv>().size(), 1u) << "its copy went with it";

    const int keeper_id = keeper->id();
    keeper->body().set_position(640, 360 + 2100);
    run.game().sounds().take_started();
    run.step();
    EXPECT_EQ(run.game().find_id(keeper_id), nullptr);
    EXPECT_EQ(run.times_started("snd_hachasedestruye"), 0) << "out of sight, out of hearing";
    EXPECT_TRUE(run.game().all<mazasc_inv>().empty());
}

}  // namespace
