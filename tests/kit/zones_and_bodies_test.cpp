// Bodies the kit shapes for the missions: sensor zones sized by their sprite, collision families,
// and the horizontal screen wrap.
#include <box2d/box2d.h>

#include "kit/collision_family.h"
#include "kit/screen_wrap.h"
#include "kit/sensor_zone.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

struct test_zone : sensor_zone {
    test_zone() : sensor_zone(Shown::no) {}
};

// A body in a collision group, counting what it meets.
struct faller : eng::Instance {
    int met = 0;
    void create() override { set_sprite("spr_reloj"); }
    void contact(eng::Instance&) override { ++met; }
};
struct bare : eng::Instance {
    void create() override { set_sprite("spr_reloj"); }
};

class KitBodies : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<test_zone>("test_zone", {.sprite = "spr_reloj", .depth = -7, .anim_speed = 0});
        g.kinds().add<faller>("faller");
        g.kinds().add<bare>("bare");
    }
    faller* falling(double x, double y, int16_t group) {
        auto* f = g.create<faller>(x, y);
        eng::BodyDef def;
        def.group = group;
        def.gravity_scale = 0;
        def.sensor = true;  // overlapping, they stay put
        f->set_body(g.physics().make_body(*f, def));
        return f;
    }
};

TEST_F(KitBodies, AZoneIsAStillSensorAsLargeAsItsSprite) {
    auto* z = g.create<test_zone>(400, 300);
    EXPECT_EQ(z->depth, -7);
    EXPECT_FALSE(z->visible);
    EXPECT_EQ(z->anim_speed, 0);
    ASSERT_TRUE(z->has_body());
    const b2Fixture* f = z->body().raw()->GetFixtureList();
    EXPECT_TRUE(f->IsSensor());
    EXPECT_EQ(z->body().raw()->GetType(), b2_staticBody);

    const b2AABB box = f->GetAABB(0);
    const double s = g.physics().scale();
    EXPECT_NEAR((box.upperBound.x - box.lowerBound.x) / s, z->bbox().width(), 0.2);
    EXPECT_NEAR((box.upperBound.y - box.lowerBound.y) / s, z->bbox().height(), 0.2);

    // What passes through is reported and not stopped.
    auto* f2 = falling(400, 300, 0);
    f2->body().set_velocity(5, 0);
    steps(2);
    EXPECT_GT(f2->met, 0);
    EXPECT_GT(f2->body().vx(), 4.9) << "only the air's damping slows it";
}

TEST_F(KitBodies, ASpawnerNeverTouchesItsFamilyButOthersStill) {
    auto* cannon = falling(400, 300, 0);  // any instance can head a family; its id names it
    const int16_t family = kit::family_of(*cannon);
    EXPECT_LT(family, 0);
    auto* head = falling(400, 300, family);
    auto* shot = falling(400, 300, kit::family_of(*cannon));
    auto* stranger_shot = falling(420, 300, kit::family_of(*shot));  // another head's family
    ASSERT_NE(kit::family_of(*shot), family);
    steps(3);
    // The head and its shot overlap but never meet; the stranger's shot meets both.
    EXPECT_EQ(head->met, 2 * 3) << "the plain body and the stranger, not its own shot";
    EXPECT_EQ(shot->met, 2 * 3);
    EXPECT_EQ(stranger_shot->met, 3 * 3);
}

TEST_F(KitBodies, TheWrapBringsAThingBackByTheOtherSideEdgeOnly) {
    struct Case {
        const char* name;
        double x, y;
        kit::WrapFrom edges;
        bool body;
        double want_x;
    };
    const double w = g.scene_width();
    const Case cases[] = {
        {"right, body", w + 100, 300, kit::WrapFrom::either_side, true, 100},
        {"right, no body", w + 100, 300, kit::WrapFrom::either_side, false, 100},
        {"left", -100, 300, kit::WrapFrom::either_side, true, w - 100},
        {"left, right side only", -100, 300, kit::WrapFrom::right_side, true, -100},
        {"right, right side only", w + 100, 300, kit::WrapFrom::right_side, true, 100},
        {"above", 640, -300, kit::WrapFrom::either_side, true, 640},
        {"still in", w - 10, 300, kit::WrapFrom::either_side, true, w - 10},
    };
    for (const Case& c : cases) {
        eng::Instance* thing =
            c.body ? static_cast<eng::Instance*>(falling(c.x, c.y, 0)) : g.create<bare>(c.x, c.y);
        kit::wrap_across(*thing, c.edges);
        EXPECT_EQ(thing->x, c.want_x) << c.name;
        EXPECT_EQ(thing->y, c.y) << c.name << ": the height is kept";
        if (c.body) {
            g.step();  // the world has it where the instance says
            EXPECT_NEAR(thing->x, c.want_x, 1e-3) << c.name;
        }
        thing->destroy();
    }
}

}  // namespace
