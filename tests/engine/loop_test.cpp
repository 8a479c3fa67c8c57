// The engine's step: phase order, timers, frames, leaving the scene, creation and removal.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "test_game.h"

using namespace enginetest;
using eng::Instance;

namespace {

// Writes one word per handler call, so the order of the phases can be read from the list. The log
// stays null until the test sets it, and calls made before that are dropped.
struct Logger : Instance {
    std::vector<std::string>* log = nullptr;
    void note(const std::string& s) { if (log) log->push_back(s); }
    void begin_step() override { note("begin"); }
    void timer(int k) override { note("timer" + std::to_string(k)); }
    void touch_press() override { note("press"); }
    void step() override { note("step"); }
    void end_step() override { note("end"); }
    void outside_scene() override { note("outside"); }
    void animation_end() override { note("animend"); }
};

struct Plain : Instance {};

}  // namespace

TEST_F(GameTest, PhasesRunInTheirFixedOrder) {
    g.kinds().add<Logger>("logger");
    start_empty();
    std::vector<std::string> log;
    auto* l = g.create<Logger>(-100, -100);  // outside the scene from the start
    l->log = &log;
    l->set_sprite("spr_anim");
    l->frame = 3.5;  // passes the last frame in this step's animation phase
    l->set_timer(2, 1);
    // Input queued before a step is delivered within it, after the timers and ahead of the step
    // handlers.
    g.push_input({eng::InputEvent::Type::press, 10, 10});
    g.step();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "timer2", "press", "step", "end", "outside", "animend"}));
}

TEST_F(GameTest, TimersCountWholeStepsAndRoundUp) {
    struct Counter : Instance {
        std::vector<int64_t> fired;
        void timer(int) override { fired.push_back(game().steps()); }
    };
    g.kinds().add<Counter>("counter");
    start_empty();
    g.physics().paused = true;  // a frozen world does not stop the clocks
    struct Case {
        double length;
        std::vector<int64_t> expected;
    };
    // A fraction counts as a whole step: 2.2 fires on the third step and 0.01 on the first. Zero
    // and negative lengths do not fire at all. Five steps are run, so a timer of 3 that fired
    // twice in a row would show too.
    for (const Case& c : {Case{3, {3}}, Case{2.2, {3}}, Case{0.01, {1}}, Case{0, {}}, Case{-5, {}}}) {
        auto* i = g.create<Counter>(0, 0);
        // The game keeps running from case to case, so the firing steps are taken relative to the
        // count at which the timer was set.
        const int64_t base = g.steps();
        i->set_timer(0, c.length);
        steps(5);
        std::vector<int64_t> rel;
        for (auto s : i->fired) rel.push_back(s - base);
        EXPECT_EQ(rel, c.expected) << "length " << c.length;
        i->destroy();
    }
}

TEST_F(GameTest, TimerSetAgainFromItsHandlerRepeats) {
    struct Repeater : Instance {
        int fired = 0;
        void create() override { set_timer(0, 2); }
        void timer(int) override {
            ++fired;
            // Setting the timer inside its own handler counts from the current step, so it fires
            // at 2, 4, 6, 8 and 10.
            set_timer(0, 2);
        }
    };
    g.kinds().add<Repeater>("repeater");
    start_empty();
    auto* r = g.create<Repeater>(0, 0);
    steps(10);
    EXPECT_EQ(r->fired, 5);
}

TEST_F(GameTest, FrameReachedIsTrueOnlyInTheStepTheFrameIsFirstShown) {
    struct Watcher : Instance {
        std::vector<int64_t> reached;
        void create() override {
            set_sprite("spr_anim");
            // At half a frame per step each of the four frames is shown for two steps. Frame 2 is
            // up in steps 5 and 6 but counts as reached in step 5 only; a full round takes 8
            // steps, hence 13.
            anim_speed = 0.5;
        }
        void step() override {
            if (frame_reached(2)) reached.push_back(game().steps());
        }
    };
    g.kinds().add<Watcher>("watcher");
    start_empty();
    auto* w = g.create<Watcher>(50, 50);
    steps(16);  // frames 0,0,1,1,2,2,3,3 then around again
    EXPECT_EQ(w->reached, (std::vector<int64_t>{5, 13}));
}

TEST_F(GameTest, AnimationEndFiresWhenTheIndexPassesTheLastFrameAndWraps) {
    struct Ender : Instance {
        int ends = 0;
        void create() override {
            set_sprite("spr_anim");
            anim_speed = 1;
        }
        void animation_end() override { ++ends; }
    };
    g.kinds().add<Ender>("ender");
    start_empty();
    auto* e = g.create<Ender>(50, 50);
    // Four frames at one per step make a round of 4 steps, so 8 steps hold two ends and leave the
    // index back at frame 0.
    steps(8);
    EXPECT_EQ(e->ends, 2);
    EXPECT_EQ(e->shown_frame(), 0);
    e->anim_speed = 0;
    steps(8);
    EXPECT_EQ(e->ends, 2);
}

TEST_F(GameTest, TheShownFrameWrapsAnyFrameIndexAToolCanSet) {
    struct Plain : Instance {
        void create() override { set_sprite("spr_anim"); }
    };
    g.kinds().add<Plain>("plain");
    start_empty();
    auto* p = g.create<Plain>(50, 50);
    const int n = p->sprite->frames();
    // At this size a double no longer fits an int, and casting it directly would be undefined
    // behaviour. The case marks it with -1, meaning that any frame inside the range will do.
    const double huge = 1e300, inf = std::numeric_limits<double>::infinity();
    struct Case {
        double frame;
        int shown;
    };
    for (const Case& c : {Case{n + 1.5, 1}, Case{-0.5, n - 1}, Case{-huge, -1}, Case{huge, -1}, Case{inf, 0},
                          Case{-inf, 0}, Case{std::nan(""), 0}}) {
        p->frame = c.frame;
        const int shown = p->shown_frame();
        EXPECT_GE(shown, 0) << c.frame;
        EXPECT_LT(shown, n) << c.frame;
        if (c.shown >= 0) {
            EXPECT_EQ(shown, c.shown) << c.frame;
        }
    }
}

TEST_F(GameTest, LeavingTheSceneFiresEveryStepWhileWhollyOutside) {
    struct Leaver : Instance {
        int outside = 0;
        void create() override { set_sprite("spr_block"); }  // 40 wide, origin in the middle
        void outside_scene() override { ++outside; }
    };
    g.kinds().add<Leaver>("leaver");
    start_empty();
    // The sprite covers 20 units to each side of x. At -10 it reaches from -30 to 10 and still
    // shows; at -30 it ends at -10 and is wholly outside.
    auto* half_in = g.create<Leaver>(-10, 100);
    auto* out = g.create<Leaver>(-30, 100);
    auto* below = g.create<Leaver>(640, 760);
    steps(3);
    EXPECT_EQ(half_in->outside, 0);
    EXPECT_EQ(out->outside, 3);
    EXPECT_EQ(below->outside, 3);
}

TEST_F(GameTest, CreationRunsAtOnceAndRemovalSkipsTheRestOfTheStep) {
    struct Child : Instance {
        bool created = false;
        int stepped = 0;
        bool removed_ran = false;
        void create() override { created = true; }
        void step() override { ++stepped; }
        void removal() override { removed_ran = true; }
    };
    struct Parent : Instance {
        Child* made = nullptr;
        bool saw_created = false;
        void begin_step() override {
            // The guard makes one child only. Being born in the begin phase, it still takes part
            // in the step phase of the same step, which is why stepped is 1 below.
            if (!made) {
                made = game().create<Child>(1, 1);
                saw_created = made->created;
            }
        }
    };
    g.kinds().add<Child>("child");
    g.kinds().add<Parent>("parent");
    start_empty();
    auto* p = g.create<Parent>(0, 0);
    g.step();
    EXPECT_TRUE(p->saw_created);
    EXPECT_EQ(p->made->stepped, 1);
    Child* c = p->made;
    c->destroy();
    // The pointer is read after destroy(), so the object has to outlive that call even though
    // lookups no longer find it.
    EXPECT_TRUE(c->removed_ran);  // at once, before the next statement
    EXPECT_FALSE(g.exists<Child>());
    EXPECT_EQ(g.count<Child>(), 0);
}

TEST_F(GameTest, RemovedInstanceIsSkippedByLaterHandlersOfThePhase) {
    struct Victim : Instance {
        // The count lives outside the victim because the victim itself may be gone by the time the
        // test reads it.
        int* steps_seen = nullptr;
        void step() override { ++*steps_seen; }
    };
    struct Killer : Instance {
        void step() override {
            // Destroying inside the loop relies on the result of all() staying fit to walk while
            // its members are removed.
            for (auto* v : game().all<Victim>()) v->destroy();
        }
    };
    g.kinds().add<Victim>("victim");
    g.kinds().add<Killer>("killer");
    start_empty();
    int victim_steps = 0;
    g.create<Killer>(0, 0);
    g.create<Victim>(0, 0)->steps_seen = &victim_steps;  // later in the list than the killer
    g.step();
    EXPECT_EQ(victim_steps, 0);
    EXPECT_EQ(g.count<Victim>(), 0);
    EXPECT_EQ(g.all().size(), 1u);
}
