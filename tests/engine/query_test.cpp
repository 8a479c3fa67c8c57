// Kinds with parents, the instance queries, boxes and touch on instances.
#include "engine/instance.h"
#include "engine/physics.h"
#include "test_game.h"

using namespace enginetest;
using eng::Instance;

namespace {

struct Platform : Instance {
    void create() override { set_sprite("spr_block"); }
};
// The empty body inherits `create()`, so it wears the same sprite as `Platform`; its registration
// in `SetUp()` names `Platform` again as the parent kind.
struct MovingPlatform : Platform {};
struct Wall : Instance {
    void create() override { set_sprite("spr_block"); }
};
struct Ghost : Instance {
    void create() override { set_sprite("spr_block"); }
};

// A parent that exists only to be asked about: every child says which sprite it wears.
struct AnyCrate : Instance {
    // An ordinary virtual call, since `create()` is not a constructor: it reaches the child's
    // `sprite_name()`, so each child only has to supply a name.
    void create() override { set_sprite(sprite_name()); }
    // Being pure, this makes `AnyCrate` abstract, so C++ itself forbids an object of exactly this
    // type.
    virtual const char* sprite_name() const = 0;
};
struct SmallCrate : AnyCrate {
    const char* sprite_name() const override { return "spr_block"; }
};
struct BigCrate : AnyCrate {
    const char* sprite_name() const override { return "spr_block"; }
};

// Logs its touch callbacks in call order. Tests compare the whole list, so an extra, missing or
// reordered callback fails them.
struct Button : Instance {
    std::vector<std::string> events;
    void create() override { set_sprite("spr_block"); }
    void press_on() override { events.push_back("press_on"); }
    void release_on() override { events.push_back("release_on"); }
    void pointer_leave() override { events.push_back("leave"); }
    void touch_hold() override { events.push_back("hold"); }
};

class QueryTest : public GameTest {
protected:
    // Base setup runs first, then the kinds are registered, parents ahead of the children that
    // name them, and only then does `start_empty()` run.
    void SetUp() override {
        GameTest::SetUp();
        g.kinds().add<Platform>("plataforma");
        g.kinds().add<MovingPlatform, Platform>("plataforma_movil");
        // The only kind here marked solid; the `place_free` test depends on the others staying
        // non-solid.
        g.kinds().add<Wall>("solido", {.solid = true});
        g.kinds().add<Ghost>("fantasma");
        g.kinds().add<Button>("boton");
        g.kinds().add<AnyCrate>("caja");
        g.kinds().add<SmallCrate, AnyCrate>("caja_chica");
        g.kinds().add<BigCrate, AnyCrate>("caja_grande");
        start_empty();
    }
};

}  // namespace

TEST_F(QueryTest, QueriesOnAParentKindIncludeItsChildren) {
    auto* a = g.create<Platform>(100, 100);
    auto* b = g.create<MovingPlatform>(300, 100);
    // Overlaps the first platform but is no relation of it, so the counts below must leave it out.
    g.create<Ghost>(120, 100);
    EXPECT_EQ(g.count<Platform>(), 2);
    EXPECT_EQ(g.count<MovingPlatform>(), 1);
    EXPECT_EQ(g.first<Platform>(), a);
    EXPECT_EQ(g.nearest<Platform>(290, 90), b);
    EXPECT_EQ(g.nearest<Platform>(90, 90), a);
    EXPECT_TRUE(b->is<Platform>());
    EXPECT_FALSE(a->is<MovingPlatform>());
    EXPECT_EQ(g.all(g.kinds().get("plataforma")).size(), 2u);
    // No step follows, so the queries below require a destroyed instance to drop out at once: the
    // nearest to (290, 90) becomes `a`, though it lies much farther off.
    b->destroy();
    EXPECT_EQ(g.nearest<Platform>(290, 90), a);
    EXPECT_EQ(g.first<MovingPlatform>(), nullptr);
}

TEST_F(QueryTest, AnAbstractParentIsAskedAboutButNeverCreated) {
    EXPECT_FALSE(g.exists<AnyCrate>());
    g.create<SmallCrate>(100, 100);
    auto* big = g.create<BigCrate>(300, 100);
    EXPECT_EQ(g.count<AnyCrate>(), 2);
    EXPECT_EQ(g.nearest<AnyCrate>(280, 100), big);
    EXPECT_THROW(g.create(g.kinds().get("caja"), 0, 0), eng::DataError);
    // The refused creation must leave nothing behind in the count.
    EXPECT_EQ(g.count<AnyCrate>(), 2);
}

TEST_F(QueryTest, DistanceToAPointIsMeasuredFromTheBox) {
    auto* a = g.create<Ghost>(100, 100);  // box 80..120 × 90..110
    struct Case {
        double x, y, distance;
    };
    // Edges count as inside, so the corner (120, 110) gives 0. Off a corner both gaps combine:
    // (150, 150) is 30 right of and 40 below the box, hence 50.
    for (const Case& c : {Case{100, 100, 0}, Case{120, 110, 0}, Case{150, 100, 30}, Case{60, 100, 20},
                          Case{100, 60, 30}, Case{150, 150, 50}})
        EXPECT_DOUBLE_EQ(a->distance_to_point(c.x, c.y), c.distance) << c.x << ", " << c.y;
}

TEST_F(QueryTest, BoxDistanceIsZeroWhenTouching) {
    auto* a = g.create<Ghost>(100, 100);  // box 80..120 × 90..110
    // Its box spans 120..160, sharing just the edge x = 120 with the first one.
    auto* touching = g.create<Ghost>(140, 100);
    auto* apart = g.create<Ghost>(100 + 40 + 30, 100 + 20 + 40);  // 30 right, 40 down beyond contact
    EXPECT_DOUBLE_EQ(a->distance_to(*touching), 0);
    EXPECT_DOUBLE_EQ(a->distance_to(*apart), 50);
}

TEST_F(QueryTest, BoxIsScaledTurnedAndAxisAligned) {
    auto* i = g.create<Ghost>(100, 100);
    i->xscale = -2;  // a flip does not turn the box inside out
    eng::Rect r = i->bbox();
    EXPECT_DOUBLE_EQ(r.l, 60);
    EXPECT_DOUBLE_EQ(r.r, 140);
    // Back to normal size, so the turn is checked alone: 40×20 becomes 20×40 about (100, 100). The
    // checks allow a tolerance because the cosine of 90° does not come out as exactly zero in
    // floating point.
    i->xscale = 1;
    i->angle = 90;
    r = i->bbox();
    EXPECT_NEAR(r.l, 90, 1e-9);
    EXPECT_NEAR(r.r, 110, 1e-9);
    EXPECT_NEAR(r.t, 80, 1e-9);
    EXPECT_NEAR(r.b, 120, 1e-9);
}

TEST_F(QueryTest, PlaceFreeLooksOnlyAtSolidKinds) {
    auto* mover = g.create<Ghost>(100, 100);
    g.create<Wall>(200, 100);
    g.create<Platform>(100, 300);
    EXPECT_TRUE(mover->place_free(100, 100));
    // At x = 170 the mover's box would span 150..190, and the wall's starts at 180.
    EXPECT_FALSE(mover->place_free(170, 100));  // overlaps the wall
    EXPECT_TRUE(mover->place_free(100, 300));   // a platform is not solid
    auto* wall_itself = g.first(g.kinds().get("solido"));
    EXPECT_TRUE(wall_itself->place_free(200, 100));       // an instance never blocks itself
    EXPECT_FALSE(g.rect_free(mover->bbox_at(170, 100)));  // a bare box has no self to leave out
    EXPECT_TRUE(g.rect_free(mover->bbox_at(100, 300)));
}

TEST_F(QueryTest, PointAndRectangleTests) {
    auto* a = g.create<Platform>(100, 100);
    g.create<Platform>(400, 100);
    EXPECT_EQ(g.at_point(g.kinds().of<Platform>(), 110, 105), a);
    EXPECT_EQ(g.at_point(g.kinds().of<Platform>(), 250, 100), nullptr);
    EXPECT_EQ(g.in_rect(g.kinds().of<Platform>(), {0, 0, 1280, 150}).size(), 2u);
    // The rectangle is given as left, top, right, bottom. Starting at 300 it misses the first box,
    // which ends at 120, and keeps the second, at 380..420.
    EXPECT_EQ(g.in_rect(g.kinds().of<Platform>(), {300, 0, 1280, 150}).size(), 1u);
}

TEST_F(QueryTest, TouchOnAnInstanceFollowsItsBox) {
    auto* b = g.create<Button>(640, 360);
    g.push_input({eng::InputEvent::Type::press, 645, 362});
    g.step();
    g.push_input({eng::InputEvent::Type::move, 900, 100});
    g.step();
    g.push_input({eng::InputEvent::Type::release, 900, 100});
    g.step();
    // No `release_on`, because the finger lifts at (900, 100), far outside the box of 620..660 ×
    // 350..370.
    EXPECT_EQ(b->events, (std::vector<std::string>{"press_on", "hold", "hold", "leave"}));
    b->events.clear();
    tap(640, 360);  // press and release in one step
    g.step();
    EXPECT_EQ(b->events, (std::vector<std::string>{"press_on", "release_on"}));
}

TEST_F(QueryTest, FingerOnLastsFromAPressOnTheBoxUntilTheFingerLiftsOrLeaves) {
    auto* b = g.create<Button>(640, 360);
    // Gives every input event a step of its own, so `finger_on()` is read after that event alone
    // has been handled.
    auto send = [&](eng::InputEvent::Type t, double x, double y) {
        g.push_input({t, x, y});
        g.step();
    };
    using T = eng::InputEvent::Type;
    send(T::press, 900, 100);
    send(T::move, 640, 360);
    EXPECT_FALSE(b->finger_on()) << "a touch that began elsewhere";
    // Ends the touch that began elsewhere, so the next press starts a new one.
    send(T::release, 640, 360);
    send(T::press, 640, 360);
    EXPECT_TRUE(b->finger_on());
    // A step without input must not end the touch.
    g.step();
    EXPECT_TRUE(b->finger_on()) << "held still";
    send(T::move, 900, 100);
    EXPECT_FALSE(b->finger_on()) << "slid off";
    send(T::move, 640, 360);
    EXPECT_FALSE(b->finger_on()) << "sliding back is no new press";
    send(T::release, 640, 360);
    send(T::press, 640, 360);
    send(T::release, 640, 360);
    EXPECT_FALSE(b->finger_on()) << "lifted";
}

TEST_F(QueryTest, TouchUsesWorldCoordinatesThroughTheView) {
    auto* b = g.create<Button>(640, 360);
    g.view.x = 100;  // a shaking view moves the world under the finger
    // Screen x 540 plus the view's 100 is world x 640, the button's centre; taken as a world
    // position, 540 would miss the box.
    tap(540, 360);
    g.step();
    EXPECT_EQ(b->events, (std::vector<std::string>{"press_on", "release_on"}));
}

TEST_F(QueryTest, BoxContactsReachBothSidesAndRemovalWaitsForThePartner) {
    struct Catcher : Instance {
        // Points at a counter outside the instance, because the catcher is gone by the time the
        // test reads it. It is null until the test sets it, which must happen before the first
        // step that can report a contact.
        int* met = nullptr;
        void create() override { set_sprite("spr_block"); }
        void contact(Instance&) override {
            ++*met;
            destroy();  // deferred until every handler of the phase has run
        }
    };
    struct Coin : Instance {
        int met_alive = 0;
        void create() override { set_sprite("spr_block"); }
        // Adds 1 only if the partner is still alive, so a total of 1 shows that the coin was
        // called and that the catcher's `destroy()` had not yet taken effect, whichever handler
        // ran first.
        void contact(Instance& other) override { met_alive += other.alive(); }
    };
    // Only the catcher asks for box contacts, yet the coin's handler is expected to run too: one
    // side's flag serves the pair.
    g.kinds().add<Catcher>("catcher", {.box_contacts = true});
    g.kinds().add<Coin>("coin");
    int catcher_met = 0;
    g.create<Catcher>(100, 100)->met = &catcher_met;
    // Boxes 80..120 and 90..130 overlap from the start, so the pause alone explains the zero after
    // the first step.
    auto* coin = g.create<Coin>(110, 100);
    auto* far_coin = g.create<Coin>(900, 100);
    g.physics().paused = true;  // a frozen world reports nothing
    g.step();
    EXPECT_EQ(catcher_met, 0);
    g.physics().paused = false;
    g.step();
    EXPECT_EQ(catcher_met, 1);
    EXPECT_EQ(coin->met_alive, 1);
    EXPECT_EQ(far_coin->met_alive, 0);
    EXPECT_EQ(g.count<Catcher>(), 0);
}
