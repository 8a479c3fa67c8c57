// The shared effects: how long each lives, how bursts and trails are placed, how debris moves, and
// what a freeze does to the blast's sound and the scenery.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "kit/animated_effects.h"
#include "kit/body_effects.h"
#include "kit/decorations.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"
#include "kit/plain_effects.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// Something to break: a 22 by 16 stone at scale 1.
struct roca_t : eng::Instance {
    void create() override { set_sprite("spr_piedra4"); }
};

// A static floor 1280 wide and 20 high, its top edge 10 units above its position.
struct suelo_t : eng::Instance {
    void create() override {
        eng::BodyDef def;
        def.type = eng::BodyDef::Type::Static;
        def.shapes = {eng::Shape::box(1280, 20)};
        set_body(game().physics().make_body(*this, def));
    }
    void draw(eng::Canvas&) override {}
};

class EffectsTest : public KitTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it loads the sprites and registers the kit's kinds, which
        // the tests then create by name next to these two.
        KitTest::SetUp();
        g.kinds().add<roca_t>("roca_t");
        g.kinds().add<suelo_t>("suelo_t");
    }
    // Goes through the registry by name, so that one table of strings can run the same check over
    // many kinds.
    eng::Instance* make(const std::string& kind, double x = 640, double y = 360) {
        return g.create(g.kinds().get(kind), x, y);
    }
};

TEST_F(EffectsTest, FadingEffectsLastAsLongAsTheirRateSays) {
    struct Case {
        const char* kind;
        int steps;
    };
    const Case cases[] = {{"brillo", 20},      {"rastroavion", 20},          {"particulas_tiro", 25},
                          {"particulas", 25},  {"particulasfondo", 25},      {"particulaslentas", 25},
                          {"gotaagua_42", 25}, {"particulasmaslentas", 25},  {"particulaclasica", 50},
                          {"lava_sube", 50},   {"particulas_sinfisica", 13}, {"particulas_sinf_menor", 13}};
    for (const Case& c : cases) {
        // The id is kept and not the pointer, because the wait ends when the instance no longer
        // exists and only a lookup by id can tell that.
        const int id = make(c.kind)->id();
        EXPECT_EQ(steps_until([&] { return g.find_id(id) == nullptr; }, 400), c.steps) << c.kind;
    }
}

TEST_F(EffectsTest, AnimatedEffectsGoAtTheEndOfTheirAnimation) {
    const int blast = make("explosion")->id();
    const int dust = make("golpesuelo")->id();
    auto* smoke = make("humo_mesa");
    const int smoke_id = smoke->id();
    // Worked out from the smoke's own sprite and speed while the instance still exists; the loop
    // below outlives it.
    const double smoke_life = smoke->sprite->frames() / smoke->anim_speed;
    std::vector<int> gone_at(3, -1);
    for (int n = 1; n <= 100; ++n) {
        g.step();
        const int ids[] = {blast, dust, smoke_id};
        // Only the first step at which an id is missing is recorded; -1 marks an effect still
        // there. The expected ends are 8 / 0.2 = 40 steps for the blast and 5 / 0.2 = 25 for the
        // dust, give or take one.
        for (int k = 0; k < 3; ++k)
            if (gone_at[k] < 0 && !g.find_id(ids[k])) gone_at[k] = n;
    }
    EXPECT_NEAR(gone_at[0], 8 / 0.2, 1) << "eight frames at 0.2";
    EXPECT_NEAR(gone_at[1], 5 / 0.2, 1) << "five frames at 0.2";
    EXPECT_NEAR(gone_at[2], smoke_life, 1);
}

// All three start 100 units above the scene's top edge. One step is enough to remove the spark and
// the bubble, while the chunk has to survive it.
TEST_F(EffectsTest, EffectsLeavingTheSceneAreaGoOnlyWhereTheirKindSaysSo) {
    const int spark = make("particulaclasica", 640, -100)->id();
    const int bubble = make("particula_sube", 640, -100)->id();
    const int chunk = make("particulas", 640, -100)->id();
    g.step();
    EXPECT_EQ(g.find_id(spark), nullptr);
    EXPECT_EQ(g.find_id(bubble), nullptr);
    EXPECT_NE(g.find_id(chunk), nullptr) << "debris outside the scene still fades out first";
}

TEST_F(EffectsTest, ExplosionsSoundOnceWhenSeveralGoOffTogether) {
    g.create<explosion>(100, 100);
    g.create<explosion>(300, 100);
    // Reading the count also empties the log of started sounds, so each check covers just the
    // blasts created since the one before.
    EXPECT_EQ(started("snd_explosion_8bit"), 1);
    g.step();
    g.create<explosion>(500, 100);
    EXPECT_EQ(started("snd_explosion_8bit"), 0) << "the first blast's sound still plays";
    // Rounded up, so a sound that ends partway through a step is over before the next blast.
    steps(int(std::ceil(g.sounds().duration_steps("snd_explosion_8bit"))));
    g.create<explosion>(700, 100);
    EXPECT_EQ(started("snd_explosion_8bit"), 1) << "once the sound is over the next blast is heard";
}

TEST_F(EffectsTest, ExplosionDuringAFreezeIsDrawnButSilent) {
    struct Case {
        double algo, sonido;
        int heard;
    };
    // Sound needs both play running (algo 0) and the sound switch on. The values 1 and 3 for algo
    // both silence the blast, yet its look and animation are the same in every case.
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 0}, Case{3, 1, 0}, Case{0, 0, 0}}) {
        gl().algo = c.algo;
        gl().sonido = c.sonido;
        auto* e = g.create<explosion>(640, 360);
        EXPECT_EQ(started("snd_explosion_8bit"), c.heard) << "algo " << c.algo << " sonido " << c.sonido;
        EXPECT_TRUE(e->visible);
        EXPECT_EQ(e->alpha, 1);
        EXPECT_EQ(e->xscale, 3);
        const double frame_before = e->frame;
        g.step();
        EXPECT_GT(e->frame, frame_before) << "it plays its animation during a freeze too";
        // A blast lasts about 40 steps, so 60 clear it away. Stopping the sound as well keeps one
        // case from silencing the next, since a blast is not heard while an earlier one still
        // sounds.
        steps(60);
        g.sounds().stop("snd_explosion_8bit");
    }
}

TEST_F(EffectsTest, GroundHitPuffFollowsTheSoundSwitch) {
    g.create<golpesuelo>(100, 600);
    EXPECT_EQ(started("snd_golpesuelo"), 1);
    gl().sonido = 0;
    g.create<golpesuelo>(200, 600);
    EXPECT_EQ(started("snd_golpesuelo"), 0);
}

TEST_F(EffectsTest, CloudKeepsItsPlaceDuringAFreezeAndGoesOnlyPastMinus300) {
    auto* cloud = g.create<nuevasnubes>(-298, 100);
    cloud->velocidad = 1;
    gl().algo = 1;
    steps(120);
    EXPECT_EQ(cloud->x, -298);
    gl().algo = 0;
    steps(3);  // -299, -300 (not yet past), -301
    ASSERT_TRUE(g.exists<nuevasnubes>());
    // At -301 the cloud is past the limit but still exists; it goes on the step after the one that
    // carried it there.
    EXPECT_EQ(cloud->x, -301);
    g.step();
    EXPECT_FALSE(g.exists<nuevasnubes>());
}

TEST_F(EffectsTest, FireAndTorchHoldTheirFlamesDuringAFreeze) {
    auto* fire = g.create<fuego>(200, 600);
    auto* torch = g.create<antorcha>(400, 600);
    EXPECT_EQ(fire->depth, 1);
    EXPECT_EQ(torch->depth, 1);
    gl().algo = 1;
    // One step is taken inside the freeze before the frames are noted, so the comparison covers
    // frozen steps alone.
    g.step();
    const double fire_frame = fire->frame, torch_frame = torch->frame;
    steps(30);
    EXPECT_EQ(fire->frame, fire_frame);
    EXPECT_EQ(torch->frame, torch_frame);

    gl().algo = 0;
    std::vector<double> flicker;
    for (int i = 0; i < 20; ++i) {
        g.step();
        // The torch gets a new animation speed from 0.15 up to but not including 0.25, so its
        // flame flickers unevenly.
        flicker.push_back(torch->anim_speed);
        EXPECT_GE(torch->anim_speed, 0.15);
        EXPECT_LT(torch->anim_speed, 0.25);
    }
    EXPECT_NE(flicker.front(), flicker.back()) << "a new speed every step";
    EXPECT_NE(fire->frame, fire_frame);
    EXPECT_NE(torch->frame, torch_frame);
}

TEST_F(EffectsTest, BurstPlacesEachEffectInTheCreatorsDrawnBox) {
    struct Case {
        double xscale, yscale;
        double l, t, r, b;  // the box around (300, 200)
    };
    // The stone is 22 by 16; a box 0 wide puts the whole burst on the line x = 300.
    for (const Case& c : {Case{1, 1, 289, 192, 311, 208}, Case{-2, 0.5, 278, 196, 322, 204},
                          Case{0, 1, 300, 192, 300, 208}}) {
        // The box is the sprite scaled about its centre: at scales -2 and 0.5 the half sizes are
        // 11 * 2 = 22 and 8 * 0.5 = 4, giving 278 to 322 and 196 to 204. A negative scale must not
        // swap the left and right edges.
        auto* rock = g.create<roca_t>(300, 200);
        rock->xscale = c.xscale;
        rock->yscale = c.yscale;
        int dressed = 0;
        // The callback runs once for each new glint, which lets the caller dress it; here it picks
        // one of the spark sprites and counts.
        kit::burst<brillo>(*rock, 30, [&](brillo& b) {
            b.set_sprite(&kit::pick_sprite(g, kit::sprites::chispas));
            ++dressed;
        });
        EXPECT_EQ(dressed, 30);
        const auto glints = g.all<brillo>();
        ASSERT_EQ(glints.size(), 30u);
        double lowest_x = 1e9, highest_x = -1e9;
        for (const brillo* b : glints) {
            if (c.l == c.r) {
                EXPECT_EQ(b->x, c.l);
            } else {
                EXPECT_TRUE(b->x >= c.l && b->x < c.r) << b->x;
            }
            EXPECT_TRUE(b->y >= c.t && b->y < c.b) << b->y;
            EXPECT_EQ(b->sprite->name.rfind("spr_chispa", 0), 0u);
            lowest_x = std::min(lowest_x, b->x);
            highest_x = std::max(highest_x, b->x);
        }
        // Guards against a burst that stays within its box but bunches up in one part of it. A box
        // with no width has no spread to measure.
        if (c.l != c.r) {
            EXPECT_GT(highest_x - lowest_x, (c.r - c.l) / 2) << "spread over the box";
        }
        // The glints must go before the next case, which expects to find exactly its own 30.
        for (brillo* b : glints) b->destroy();
        rock->destroy();
        g.step();
    }
}

TEST_F(EffectsTest, TrailPuffAppears32UnitsBehindTheCraft) {
    struct Case {
        double angle, dx, dy;
    };
    // The offset lies 10 degrees off straight back. For angle 0 the direction is 190 degrees: 32 *
    // cos 190 = -31.514, and with y downwards -32 * sin 190 = 5.557. The other cases turn that
    // same offset with the craft.
    for (const Case& c : {Case{0, -31.514, 5.557}, Case{90, 5.557, 31.514}, Case{180, 31.514, -5.557}}) {
        auto* craft = g.create<roca_t>(500, 300);
        craft->angle = c.angle;
        rastroavion& puff = kit::trail_point(*craft);
        EXPECT_NEAR(puff.x, 500 + c.dx, 1e-3) << "angle " << c.angle;
        EXPECT_NEAR(puff.y, 300 + c.dy, 1e-3) << "angle " << c.angle;
        craft->destroy();
    }
}

TEST_F(EffectsTest, RandomImpulseDrawsEachComponentOnItsOwnAndGivesNoSpin) {
    g.physics().set_gravity(0, 0);
    // Body velocity is in units a step; times this factor it is in metres a second, and times the
    // mass it gives back the push received at creation. No step runs in between, so nothing else
    // has altered it.
    const double to_mps = g.physics().scale() * eng::kStepsPerSecond;
    double shortest = 1e9, longest = 0;
    for (int i = 0; i < 200; ++i) {
        auto* p = g.create<particulaslentas>(640, 360);
        const double m = p->body().mass();
        const double ix = p->body().vx() * to_mps * m, iy = p->body().vy() * to_mps * m;
        ASSERT_LE(std::abs(ix), 0.2 + 1e-4);
        ASSERT_LE(std::abs(iy), 0.2 + 1e-4);
        EXPECT_NEAR(p->body().angular_velocity(), 0, 1e-9);
        shortest = std::min(shortest, std::hypot(ix, iy));
        longest = std::max(longest, std::hypot(ix, iy));
        p->destroy();
    }
    // One angle for both components would give every push the length 0.2.
    EXPECT_LT(shortest, 0.1);
    // With each component limited to 0.2 the longest push is 0.2 * sqrt(2), about 0.283, so
    // lengths above 0.25 show that the two can be large together.
    EXPECT_GT(longest, 0.25);
}

TEST_F(EffectsTest, DebrisMeetsTheSceneButNeitherOtherDebrisNorBackgroundDebrisDoes) {
    g.create<suelo_t>(640, 420);  // top edge at 410
    // Thrown straight down, without the random push of their creation.
    auto thrown_down = [](eng::Instance* i) {
        i->body().set_velocity(0, 3);
        return i;
    };
    auto* chunk = thrown_down(make("particulas", 600, 380));
    auto* behind = thrown_down(make("particulasfondo", 680, 380));
    // Two pieces held in one place in mid-air.
    auto held = [](eng::Instance* i) {
        i->body().set_gravity_scale(0);
        i->body().set_velocity(0, 0);
        i->body().set_rotation(0);
        return i;
    };
    // Both pieces have the same place and rotation, so if debris collided with debris the physics
    // would push them apart.
    auto* one = held(make("particulas", 300, 100));
    auto* other = held(make("particulas", 300, 100));
    // Must stay below 25, the life of both kinds of debris used here, or the pointers read below
    // would belong to effects already gone.
    steps(20);
    EXPECT_LT(chunk->y, 410) << "a chunk lands on the floor";
    EXPECT_GT(behind->y, 410) << "background debris falls through it";
    EXPECT_GT(behind->depth, chunk->depth) << "and is drawn behind";
    EXPECT_NEAR(one->x, other->x, 0.01) << "debris does not push debris apart";
    EXPECT_NEAR(one->y, other->y, 0.01);
}

TEST_F(EffectsTest, DeathChipSpinsOffAndStays) {
    auto* chip = g.create<particula_muerte>(640, 500);
    const std::string sprite = chip->sprite->name;
    EXPECT_TRUE(sprite == "spr_particula_muerte1" || sprite == "spr_particula_muerte2") << sprite;
    EXPECT_LT(chip->body().vy(), 0) << "kicked upwards";
    EXPECT_NE(chip->body().angular_velocity(), 0) << "the kick at the scene's corner turns it";
    const int id = chip->id();
    // Far longer than the 13 to 50 steps of the fading effects, so a chip still present does not
    // fade away like them.
    steps(600);
    EXPECT_NE(g.find_id(id), nullptr);
}

}  // namespace
