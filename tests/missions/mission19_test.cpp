// Shot: the drum loads six bullets, the cowboy cocks and aims, and every press fires one, worth two
// on the green zone of the gauge, one on the yellow and nothing elsewhere; ten points break the ten
// bottles, and a bottle left standing after the sixth shot loses.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "missions/mission19/arma_cow1.h"
#include "missions/mission19/botell_cowb.h"
#include "missions/mission19/chispa.h"
#include "missions/mission19/cow1.h"
#include "missions/mission19/mira_normal.h"
#include "missions/mission19/mission19_globals.h"
#include "missions/mission19/tambor1.h"
#include "missions/mission19/zona_mira.h"
#include "overlays/mission_buttons.h"
#include "tests/missions/mission19_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego19";

cow1* cowboy_of(MissionRun& run) {
    return static_cast<cow1*>(run.first("cow1"));
}
tambor1* drum_of(MissionRun& run) {
    return static_cast<tambor1*>(run.first("tambor1"));
}
mira_normal* needle_of(MissionRun& run) {
    return static_cast<mira_normal*>(run.first("mira_normal"));
}
zona_mira* green_of(MissionRun& run) {
    return static_cast<zona_mira*>(run.first("mira_verde"));
}
zona_mira* yellow_of(MissionRun& run) {
    return static_cast<zona_mira*>(run.first("mira_amarillo"));
}
double& score_of(MissionRun& run) {
    return run.globals().puntajej[19];
}

// Plays from the briefing until the cowboy has aimed and the drum is full and done loading: the
// first moment a press fires.
void make_ready(MissionRun& run) {
    run.dismiss_briefing();
    const int ready = run.steps_until(400, [&] {
        const tambor1* drum = drum_of(run);
        return cowboy_of(run)->aimed() && drum->balas == tambor1::kFull && drum->cargando == 0;
    });
    ASSERT_GT(ready, 0) << "the cowboy never got ready to fire";
}

enum class Aim { green, yellow, off };
const char* name_of(Aim a) {
    return a == Aim::green ? "green" : a == Aim::yellow ? "yellow" : "off";
}

// Holds the needle over the zone (or off both) for a step, so the sight writes what a shot there is
// worth, then fires with a tap.
void shoot(MissionRun& run, Aim aim) {
    mira_normal* needle = needle_of(run);
    needle->jugando = 0;
    needle->x = aim == Aim::green    ? mission19bot::middle_x(*green_of(run))
                : aim == Aim::yellow ? yellow_of(run)->bbox().l + 20
                                     : needle->puntomenorx;
    run.step();
    run.tap(640, 400);
    run.step();
}

TEST(Mission19, AShotScoresTwoOnGreenOneOnYellowAndNothingElsewhereAndHidesTheZoneItScoredOn) {
    struct Case {
        Aim aim;
        double score_before, score_after;
        bool cheer;
    };
    for (const Case& c :
         {Case{Aim::green, 0, 2, true}, Case{Aim::green, 9, 11, true}, Case{Aim::yellow, 0, 1, false},
          Case{Aim::yellow, 9, 10, false}, Case{Aim::off, 4, 4, false}}) {
        SCOPED_TRACE(std::string(name_of(c.aim)) + " at " + std::to_string(int(c.score_before)));
        MissionRun run(kScene, 1);
        make_ready(run);
        score_of(run) = c.score_before;
        run.game().sounds().take_started();
        cow1* cowboy = cowboy_of(run);
        shoot(run, c.aim);

        EXPECT_EQ(score_of(run), c.score_after);
        EXPECT_EQ(drum_of(run)->balas, tambor1::kFull - 1);
        const std::vector<std::string> sounds = run.game().sounds().take_started();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "snd_disparo_pistola"), 1);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "snd_yeah"), c.cheer ? 1 : 0);
        const eng::Instance* flash = run.first("chispa");
        ASSERT_NE(flash, nullptr);
        EXPECT_NEAR(flash->x, cowboy->mix + cow1::kMuzzleDx, 1e-3) << "born at the muzzle before the recoil";
        EXPECT_NEAR(cowboy->x, cowboy->mix - cow1::kRecoil, 1e-3);

        zona_mira* hit = c.aim == Aim::green    ? green_of(run)
                         : c.aim == Aim::yellow ? yellow_of(run)
                                                : nullptr;
        for (zona_mira* zone : {green_of(run), yellow_of(run)}) EXPECT_EQ(zone->alpha, zone == hit ? 0 : 1);
        if (c.score_after >= 10) continue;  // won: the overlay holds everything where it is
        run.step(cow1::kRecoilSteps - 1);
        EXPECT_NEAR(cowboy->x, cowboy->mix - cow1::kRecoil, 1e-3);
        EXPECT_EQ(run.first("chispa"), nullptr);
        if (hit) {
            EXPECT_EQ(hit->alpha, 0) << "hidden as long as the recoil lasts";
        }
        run.step();
        EXPECT_NEAR(cowboy->x, cowboy->mix, 1e-3) << "the recoil is over";
        if (!hit) continue;
        EXPECT_GT(hit->alpha, 0);
        run.step(18);
        EXPECT_LT(hit->alpha, 1);
        run.step();
        EXPECT_NEAR(hit->alpha, 1, 1e-9) << "faded back in over 20 steps";
    }
}

TEST(Mission19, APressFiresNothingUntilTheCowboyHasAimedAndTheDrumIsFullNorWhileFrozen) {
    struct Case {
        const char* what;
        void (*set_up)(MissionRun&);
    };
    const Case cases[] = {
        {"drum still loading, the cowboy aimed",
         [](MissionRun& run) {
             run.dismiss_briefing();
             run.step(50);
             cow1* cowboy = cowboy_of(run);
             cowboy->set_sprite("spr_cow1_searma");
             cowboy->frame = cow1::kAimedFrame;
             cowboy->anim_speed = 0;
             ASSERT_EQ(drum_of(run)->cargando, 1);
             ASSERT_GT(drum_of(run)->balas, 0);
         }},
        {"drum full, the cowboy still waiting",
         [](MissionRun& run) {
             run.dismiss_briefing();
             ASSERT_GT(run.steps_until(200, [&] { return drum_of(run)->cargando == 0; }), 0);
             ASSERT_EQ(drum_of(run)->balas, tambor1::kFull);
             ASSERT_FALSE(cowboy_of(run)->aimed());
         }},
        {"ready, under the pause dialog",
         [](MissionRun& run) {
             make_ready(run);
             run.globals().receso = 1;
             run.step(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun run(kScene, 2);
        c.set_up(run);
        const int bullets = drum_of(run)->balas;
        run.game().sounds().take_started();
        run.tap(60, 620);  // clear of the pause dialog's buttons
        run.step();
        EXPECT_EQ(drum_of(run)->balas, bullets);
        EXPECT_EQ(run.first("chispa"), nullptr);
        EXPECT_EQ(run.times_started("snd_disparo_pistola"), 0);
    }
}

// A tap on the pause button belongs to the button: it pauses, and fires no bullet of the six.
TEST(Mission19, ATapOnThePauseButtonSpendsNoBullet) {
    MissionRun run(kScene, 3);
    make_ready(run);
    run.tap(kBotonRestartX, kMissionButtonsY);
    run.step(3);
    EXPECT_EQ(drum_of(run)->balas, tambor1::kFull);
    EXPECT_EQ(run.first("chispa"), nullptr);
    EXPECT_NE(run.globals().algo, 0) << "the button paused the mission";
}

// The cowboy's timers are chosen at the scene's start from whether the briefing is coming: from
// the hub it is, and he cocks 240 steps in (or once the briefing has gone); after a lost run's
// restart it is not, and he cocks 120 steps in, with the cocking sound either way.
TEST(Mission19, TheCowboyCocksLaterBehindTheBriefingThanAfterARestart) {
    struct Case {
        const char* what;
        int dismiss_at;  // steps after the scene's start; 0: a restart after a loss, no briefing
        int cocks_at;    // steps after the scene's start
    };
    for (const Case& c : {Case{"from the hub, briefing read at once", 40, cow1::kCockBehindBriefingSteps},
                          Case{"from the hub, briefing read slowly", 290, 300},
                          Case{"restart after a loss", 0, cow1::kCockSteps}}) {
        SCOPED_TRACE(c.what);
        MissionRun run(kScene, 4);
        if (c.dismiss_at == 0) {
            run.dismiss_briefing();
            run.globals().perder = 1;
            run.step(5);
            ASSERT_NE(run.globals().algo, 0);
            run.game().restart_scene();
            run.step();
            ASSERT_EQ(run.globals().tuto, 0);
        }
        int cocked = -1;
        for (int step = 0; step < 500 && cocked < 0; ++step) {
            if (step == c.dismiss_at) run.tap(640, 360);
            if (cowboy_of(run)->sprite->name == "spr_cow1_searma") cocked = step;
            run.step();
        }
        EXPECT_EQ(cocked, c.cocks_at);
        run.game().sounds().take_started();
        run.step(30);
        EXPECT_TRUE(cowboy_of(run)->aimed());
        EXPECT_EQ(run.times_started("snd_cargalargo"), 1);
    }
}

TEST(Mission19, TheNeedleStartsSweeping120StepsInEvenUnderTheBriefingButMovesOnlyWhilePlayRuns) {
    MissionRun run(kScene, 5);
    mira_normal* needle = needle_of(run);
    const double start = needle->x;
    run.step(mira_normal::kStillSteps + 60);
    ASSERT_EQ(run.globals().tuto, 1);
    EXPECT_EQ(needle->jugando, 1);
    EXPECT_EQ(needle->x, start) << "held by the briefing";
    run.tap(640, 360);
    run.step(3);
    const double x = needle->x;
    run.step();
    EXPECT_EQ(needle->x - x, mira_normal::kFirstSpeed);
    double right = needle->x;
    for (int n = 0; n < 200 && needle->sentido == 1; ++n, run.step()) right = needle->x;
    EXPECT_GE(right, needle->puntomayorx);
    EXPECT_LT(right, needle->puntomayorx + mira_normal::kFirstSpeed);
    run.step(mira_normal::kSpeedSteps);
    EXPECT_EQ(std::set<double>({8, 10, 12, 14, 16}).count(needle->velocidad), 1u) << needle->velocidad;
}

// Four of the six shots must land on green: at every speed the sight takes, each pass over the
// green zone must leave a thumb several steps to fire in.
TEST(Mission19, EveryPassOverTheGreenZoneLastsSeveralStepsAtEverySpeed) {
    for (double speed : {8, 10, 12, 14, 16}) {
        SCOPED_TRACE("speed " + std::to_string(int(speed)));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        mira_normal* needle = needle_of(run);
        needle->set_timer(1, 0);  // keeps the speed the test gives it
        needle->velocidad = speed;
        std::vector<int> passes;  // steps on green, pass by pass
        bool on = false;
        for (int n = 0; n < 400 && (passes.size() < 4 || on); ++n) {
            run.step();
            const bool now = M19(run.game()).punteria == 2;
            if (now && !on) passes.push_back(0);
            if (now) ++passes.back();
            on = now;
        }
        ASSERT_EQ(passes.size(), 4u) << "the needle crosses green on its way out and on its way back";
        for (int steps : passes) EXPECT_GE(steps, 5);
    }
}

// Ten points break the ten bottles and win; a bottle left after the sixth shot loses 30 steps on.
TEST(Mission19, SixBulletsDecideTheMission) {
    struct Case {
        std::vector<Aim> shots;
        double score;
        bool won;
    };
    const Aim G = Aim::green, Y = Aim::yellow, O = Aim::off;
    for (const Case& c : {Case{{G, G, G, G, Y, Y}, 10, true}, Case{{G, G, G, G, G}, 10, true},
                          Case{{G, G, G, Y, Y, Y}, 9, false}, Case{{O, O, O, O, O, O}, 0, false}}) {
        std::string seq;
        for (Aim a : c.shots) seq += std::string(name_of(a)) + " ";
        SCOPED_TRACE(seq);
        MissionRun run(kScene, 1);
        make_ready(run);
        for (Aim a : c.shots) shoot(run, a);
        if (c.won) {
            run.step(2);
            EXPECT_EQ(run.globals().ganar, 1);
            EXPECT_EQ(run.globals().perder, 0);
            EXPECT_TRUE(run.all("botell_cowb").empty());
            EXPECT_GE(score_of(run), 10);
            continue;
        }
        EXPECT_EQ(score_of(run), c.score);
        EXPECT_EQ(run.all("botell_cowb").size(), size_t(10 - c.score));
        const int lost = run.steps_until(60, [&] { return run.globals().perder == 1; });
        EXPECT_EQ(lost, tambor1::kLastShotSteps) << "30 steps after the last shot";
        EXPECT_EQ(run.globals().ganar, 0);
        EXPECT_EQ(run.globals().puntajeparcial, c.score);
    }
}

TEST(Mission19, BottlesBreakInTheirNumbersOrderEachInABurstOfGlass) {
    MissionRun run(kScene, 2);
    run.dismiss_briefing();
    run.game().sounds().take_started();
    const size_t shards = run.all("particulas").size();
    score_of(run) = 3;
    run.step();
    std::vector<int> standing;
    for (eng::Instance* b : run.all("botell_cowb"))
        standing.push_back(static_cast<botell_cowb*>(b)->minumero);
    EXPECT_EQ(standing, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(run.all("particulas").size(), shards + 3 * botell_cowb::kShards);
    EXPECT_EQ(run.times_started("snd_bottlebreak"), 3);
    EXPECT_EQ(run.globals().puntajeparcial, 3);
}

// What the player watches stays clear of the lamps and the two buttons, the needle over its whole
// sweep included; and the spare gun, knocked as play starts, stays on its crate.
TEST(Mission19, TheRangeReadsClearOfTheLampsAndButtonsAndTheSpareGunStaysOnItsCrate) {
    MissionRun run(kScene, 3);
    std::vector<eng::Rect> watched;
    for (const char* kind : {"cow1", "tambor1", "mira_amarillo", "mira_verde", "botell_cowb"})
        for (const eng::Instance* i : run.all(kind)) watched.push_back(i->bbox());
    const mira_normal* needle = needle_of(run);
    eng::Rect sweep = needle->bbox();
    sweep.l -= 16;
    sweep.r += needle->puntomayorx - needle->puntomenorx + 16;
    watched.push_back(sweep);
    const double lamps_top = run.first("pantalla")->bbox().t;
    for (const eng::Rect& r : watched) {
        EXPECT_LT(r.b, lamps_top);
        for (const char* button : {"boton_restart", "boton_menu"})
            EXPECT_FALSE(r.overlaps(run.first(button)->bbox()));
    }

    const eng::Instance* gun = run.first("arma_cow1");
    const double y0 = gun->y;
    run.dismiss_briefing();
    double highest = y0;
    for (int n = 0; n < 120; ++n, run.step()) highest = std::min(highest, gun->y);
    EXPECT_LT(highest, y0 - 1) << "the knock lifts it";
    EXPECT_NEAR(gun->y, y0, 3) << "back on the lid";
    const eng::Instance* crate = run.game().nearest(run.game().kinds().get("solido"), gun->x, gun->bbox().b);
    EXPECT_GT(gun->bbox().l, crate->bbox().l);
    EXPECT_LT(gun->bbox().r, crate->bbox().r);
}

}  // namespace
