// Insects: the arrow spins only while play runs and a press shoots the tongue its way; the frog
// reloads for a second; whatever the tongue's shape meets is stuck, pulled to the mouth from any
// side and eaten, also once the tongue is gone, but never under a freeze or after a loss; insects
// cross in pairs along their bands and go past the far side; the buzz comes once at most.
#include <cmath>
#include <string>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/types.h"
#include "missions/mission29/insecto_dai.h"
#include "missions/mission29/insecto_iad.h"
#include "missions/mission29/jugador1j5_new_new.h"
#include "missions/mission29/lengua.h"
#include "overlays/win_overlay.h"
#include "tests/missions/mission29_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego29";

jugador1j5_new_new& frog_of(MissionRun& run) {
    return *static_cast<jugador1j5_new_new*>(run.first("jugador1j5_new_new"));
}
lengua* tongue_of(MissionRun& run) {
    return static_cast<lengua*>(run.first("lengua"));
}
// An insect that stays where it is put unless it is pulled in.
insecto_iad& still_insect(MissionRun& run, double x, double y, int pegada = 0) {
    auto* insect = run.game().create<insecto_iad>(x, y);
    insect->velocidad = 0;
    insect->pegada = pegada;
    return *insect;
}

TEST(Mission29Insects, TheTongueGoesAlongTheArrowAndTheFrogWaitsASecondToShootAgain) {
    MissionRun run(kScene, 1);
    jugador1j5_new_new& frog = frog_of(run);
    run.step(20);
    EXPECT_DOUBLE_EQ(frog.rotacion, 0) << "the arrow holds still under the briefing";
    run.dismiss_briefing();
    const double before = frog.rotacion;
    run.step(5);
    EXPECT_DOUBLE_EQ(std::remainder(frog.rotacion - before - 50, 360), 0);

    const double aimed = frog.rotacion;
    run.times_started("snd_lanzarj2");
    run.tap(640, 400);
    run.step();
    ASSERT_NE(tongue_of(run), nullptr);
    EXPECT_NEAR(std::remainder(tongue_of(run)->angle - aimed, 360), 0, 1e-3);
    EXPECT_DOUBLE_EQ(tongue_of(run)->x, frog.x);
    EXPECT_DOUBLE_EQ(tongue_of(run)->y, frog.y);
    EXPECT_EQ(run.times_started("snd_lanzarj2"), 1);
    EXPECT_EQ(frog.shown_frame(), 1) << "the mouth is open while the tongue is out";
    EXPECT_EQ(frog.listo, 0);

    run.step(lengua::kOut - 1);
    EXPECT_NE(tongue_of(run), nullptr);
    run.step();
    EXPECT_EQ(tongue_of(run), nullptr) << "out for ten steps";
    EXPECT_EQ(frog.shown_frame(), 0);

    // The press in the 59th step after the shot comes too soon; the one in the 60th shoots.
    run.step(jugador1j5_new_new::kReload - lengua::kOut - 2);
    run.tap(640, 400);
    run.step();
    EXPECT_EQ(tongue_of(run), nullptr);
    run.tap(640, 400);
    run.step();
    EXPECT_NE(tongue_of(run), nullptr);
}

// Where the drawn tongue is, it catches; a slanted tongue's wide square box does not.
TEST(Mission29Insects, TheTongueCatchesWhereItIsDrawnAndTheCatchIsPulledInAfterItHasGone) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    jugador1j5_new_new& frog = frog_of(run);
    run.step(4);  // the arrow at a slant
    run.tap(640, 400);
    run.step();
    const double a = tongue_of(run)->angle;
    ASSERT_GT(std::abs(std::remainder(a, 90)), 20);
    // In the tongue's box, but near the corner beside the tip: well off the tongue itself.
    const double tip_x = eng::lengthdir_x(lengua::kReach, a), tip_y = eng::lengthdir_y(lengua::kReach, a);
    insecto_iad& missed = still_insect(run, frog.x + 0.85 * tip_x, frog.y + 0.15 * tip_y);
    ASSERT_TRUE(missed.bbox().overlaps(tongue_of(run)->bbox()));
    insecto_iad& caught =
        still_insect(run, frog.x + eng::lengthdir_x(370, a), frog.y + eng::lengthdir_y(370, a));
    run.times_started("snd_eat");
    run.step();
    EXPECT_EQ(missed.pegada, 0);
    ASSERT_EQ(caught.pegada, 1);
    EXPECT_EQ(run.times_started("snd_eat"), 1);

    const int caught_id = caught.id();
    const int eaten = run.steps_until(30, [&] { return run.game().find_id(caught_id) == nullptr; });
    EXPECT_EQ(tongue_of(run), nullptr) << "the tongue went before the catch reached the mouth";
    EXPECT_GT(eaten, lengua::kOut);
    EXPECT_LE(eaten, int(std::ceil(370 / insecto_volador::kPull)) + 1);
    EXPECT_EQ(run.times_started("snd_eat"), 0) << "heard once";
    EXPECT_DOUBLE_EQ(run.globals().puntajej[29], 1);
    run.step();
    EXPECT_DOUBLE_EQ(run.globals().puntajeparcial, 1);
}

// A stuck insect comes straight in from any side and is eaten. A small one (a gnat's box) shows
// why the last pull must end on the mouth: full pulls would swing it past the mouth and back for
// ever without its box ever coming within reach.
TEST(Mission29Insects, AStuckInsectReachesTheMouthFromEverySide) {
    for (const double scale : {1.0, 0.1}) {
        for (const double from : {0.0, 30.0, 90.0, 135.0, 180.0, 225.0, 270.0, 333.0}) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", from " + std::to_string(from) + " degrees");
            MissionRun run(kScene, 1);
            run.dismiss_briefing();
            const jugador1j5_new_new& frog = frog_of(run);
            insecto_iad& insect = still_insect(run, frog.x + eng::lengthdir_x(301, from),
                                               frog.y + eng::lengthdir_y(301, from), 1);
            insect.xscale = insect.yscale = scale;
            const int id = insect.id();
            const int eaten = run.steps_until(40, [&] { return run.game().find_id(id) == nullptr; });
            EXPECT_GT(eaten, 0);
            EXPECT_LE(eaten, int(std::ceil(301 / insecto_volador::kPull)) + 1);
            EXPECT_DOUBLE_EQ(run.globals().puntajej[29], 1);
        }
    }
}

// Under the pause dialog nothing flies or is pulled; once the clock has lost, a catch that arrives
// scores nothing and can never raise the win over the loss.
TEST(Mission29Insects, FrozenOrLostNothingFliesNorScores) {
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "lost");
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        const jugador1j5_new_new& frog = frog_of(run);
        run.globals().puntajej[29] = 9;
        insecto_iad& pulled = still_insect(run, frog.x, frog.y - 40, 1);
        auto* flying = run.game().create<insecto_dai>(900, 450);
        if (paused)
            run.game().push_input({eng::InputEvent::Type::key_back});
        else
            run.globals().perder = 1;
        run.step(2);
        const double pulled_y = pulled.y, flying_x = flying->x;
        run.step(30);
        EXPECT_DOUBLE_EQ(pulled.y, pulled_y);
        EXPECT_DOUBLE_EQ(flying->x, flying_x);
        EXPECT_DOUBLE_EQ(run.globals().puntajej[29], 9);
        EXPECT_EQ(run.globals().ganar, 0);
    }
}

TEST(Mission29Insects, TheyCrossInPairsAlongTheirBandsAndGoPastTheFarSide) {
    struct Band {
        const char* kind;
        double top, bottom, step, xscale;
    };
    const Band bands[] = {{"insecto_iad", 112, 212, 20, 1}, {"insecto_dai", 416, 516, -20, -1}};
    for (const uint64_t seed : {1, 2}) {
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        ASSERT_GT(run.steps_until(120, [&] { return run.first("insecto_iad") != nullptr; }), 0);
        for (const Band& band : bands) {
            SCOPED_TRACE(std::string(band.kind) + ", seed " + std::to_string(seed));
            ASSERT_EQ(run.all(band.kind).size(), 1u) << "one of each band at a time";
            eng::Instance* insect = run.first(band.kind);
            EXPECT_GE(insect->y, band.top);
            EXPECT_LT(insect->y, band.bottom);
            EXPECT_DOUBLE_EQ(insect->xscale, band.xscale);
            const double x0 = insect->x;
            EXPECT_TRUE(band.step > 0 ? x0 < 0 : x0 > 1280) << "it comes in from off the screen";
        }
        const int id = run.first("insecto_iad")->id();
        double last_x = run.first("insecto_iad")->x;
        eng::Rect last_box{};
        run.steps_until(200, [&] {
            const eng::Instance* i = run.game().find_id(id);
            if (!i) return true;
            EXPECT_NEAR(i->x - last_x, 20, 1e-3);
            last_x = i->x;
            last_box = i->bbox();
            return false;
        });
        EXPECT_EQ(run.game().find_id(id), nullptr);
        EXPECT_GT(last_box.l, 1280 - 20) << "gone only once past the right edge";
    }
}

TEST(Mission29Insects, TheBuzzComesOnceAndPutsOffTheNextCloud) {
    for (const double sonido : {1.0, 0.0}) {
        SCOPED_TRACE("sonido " + std::to_string(sonido));
        MissionRun run(kScene, 3);
        run.globals().sonido = sonido;
        run.dismiss_briefing();
        run.times_started("snd_zumbido");
        const int heard = run.steps_until(520, [&] { return run.times_started("snd_zumbido") > 0; });
        if (sonido == 0) {
            EXPECT_EQ(heard, -1);
            continue;
        }
        ASSERT_GT(heard, 0);
        const int cloud = frog_of(run).timer_left(4);
        EXPECT_GE(cloud, 99);
        EXPECT_LE(cloud, 500);
        run.step(900);
        EXPECT_EQ(run.times_started("snd_zumbido"), 0);
    }
}

TEST(Mission29Insects, TheBuzzStopsOnceTheWinOverlayIsUp) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    ASSERT_GT(run.steps_until(520, [&] { return run.game().sounds().playing("snd_zumbido"); }), 0);
    run.globals().puntajej[29] = 10;
    ASSERT_GT(run.steps_until(10, [&] { return run.game().exists<win>(); }), 0);
    run.step();
    EXPECT_FALSE(run.game().sounds().playing("snd_zumbido"));
    EXPECT_EQ(run.globals().ganar, 1);
}

}  // namespace
