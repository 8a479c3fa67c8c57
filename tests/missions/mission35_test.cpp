// Viking: the power swings while a finger is held and the release throws the axe; an axe against
// the statue scores in every step of contact and the shattered statue wins half a second later;
// a bomb hit or the axe's return loses; a new axe comes only once the last one is gone.
#include <iostream>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission35/asteroid_j2.h"
#include "missions/mission35/jugador1j2.h"
#include "missions/mission35/moai.h"
#include "missions/mission35/proyectil1.h"
#include "tests/missions/mission35_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using mission35bot::kMinuteOfPlay;
using mission35bot::VikingBot;
using missiontest::MissionRun;

constexpr const char* kScene = "room_juego35";

jugador1j2* viking_of(MissionRun& run) {
    return static_cast<jugador1j2*>(run.first("jugador1j2"));
}

TEST(Mission35Viking, TheBotShattersTheStatueAndWinsHalfASecondLater) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        VikingBot bot;
        int64_t shattered = -1;
        run.play_until_end(kMinuteOfPlay, [&](MissionRun& r) {
            const auto* statue = static_cast<const moai*>(r.first("moai"));
            if (shattered < 0 && statue && statue->muerto == 1) shattered = r.game().steps();
            bot(r);
        });
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_GE(run.globals().puntajeparcial, 10);
        ASSERT_GT(shattered, 0);
        EXPECT_NEAR(run.game().steps() - shattered, moai::kWinAfter, 2);
        std::cout << "seed " << seed << ": won after " << run.game().steps() - start << " steps\n";
    }
}

// Held, the power climbs by 5 to the top and swings back down: let go at the top it is 100, a few
// steps later less.
TEST(Mission35Viking, ThePowerSwingsWhileHeldAndAPressWhileArmedDoesNotJump) {
    struct Case {
        int held;
        double fuerza;
    };
    for (const Case c : {Case{1, 5}, Case{20, 100}, Case{21, 95}, Case{26, 70}, Case{40, 0}, Case{41, 5}}) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        run.step(5);
        jugador1j2* viking = viking_of(run);
        const double y = viking->y;
        run.times_started("snd_saltoj2");
        run.press(640, 400);
        for (int k = 0; k < c.held; ++k) run.step();
        EXPECT_EQ(viking->fuerza, c.fuerza);
        EXPECT_EQ(run.times_started("snd_saltoj2"), 0);
        EXPECT_NEAR(viking->y, y, 1) << "a press while armed is no jump";
    }
}

}  // namespace
