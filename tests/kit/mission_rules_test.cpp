// The rules every mission shares: one outcome only, the score rule, contact onset and a sound
// that does not stutter.
#include <string>
#include <vector>

#include "kit/contact_onset.h"
#include "kit/mission_outcome.h"
#include "kit/sound_once.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// Checks the small rules that missions build on. Raising a win or a loss takes effect only while
// the opposite flag is down, and the score rule goes through the same restriction when a goal is
// reached. Contact onset turns contacts reported at every step into one event per touch, and
// play_if_quiet starts a sound only when it is not already playing. The outcome tests work on bare
// Globals, while the other two need a running game.
TEST(MissionOutcome, TheSecondFlagRisesOnlyWhileTheOtherIsDown) {
    struct Case {
        const char* name;
        double ganar, perder;
        void (*raise)(Globals&);
        double want_ganar, want_perder;
    };
    const Case cases[] = {
        {"win", 0, 0, kit::raise_win, 1, 0},       {"win after a loss", 0, 1, kit::raise_win, 0, 1},
        {"loss", 0, 0, kit::raise_loss, 0, 1},     {"loss after a win", 1, 0, kit::raise_loss, 1, 0},
        {"win twice", 1, 0, kit::raise_win, 1, 0},
    };
    for (const Case& c : cases) {
        Globals gl;
        gl.ganar = c.ganar, gl.perder = c.perder;
        c.raise(gl);
        EXPECT_EQ(gl.ganar, c.want_ganar) << c.name;
        EXPECT_EQ(gl.perder, c.want_perder) << c.name;
        EXPECT_EQ(kit::decided(gl), true) << c.name;
    }
    EXPECT_FALSE(kit::decided(Globals{}));
}

TEST(MissionOutcome, TheScoreRuleShowsTheMissionsScoreAndWinsAtTheGoal) {
    struct Case {
        double score, goal, perder;
        double want_ganar;
    };
    // Reaching the goal is enough and passing it counts too: 9 of 10 does not win, 10 and 12 do.
    // In the last case the score is met but perder is already up, so no win is raised.
    for (const Case c : {Case{0, 10, 0, 0}, Case{9, 10, 0, 0}, Case{10, 10, 0, 1}, Case{12, 10, 0, 1},
                         Case{3, 3, 0, 1}, Case{10, 10, 1, 0}}) {
        Globals gl;
        gl.puntajej[7] = c.score;
        gl.puntajej[8] = 99;  // another mission's score is not shown
        gl.perder = c.perder;
        kit::keep_score(gl, 7, c.goal);
        EXPECT_EQ(gl.puntajeparcial, c.score);
        EXPECT_EQ(gl.ganar, c.want_ganar)
            << "score " << c.score << " of " << c.goal << ", perder " << c.perder;
    }
}

// Two bodies overlapping: a sensor and a light body held in it.
struct toucher : eng::Instance {
    // Counting raw contacts beside onsets lets the test tell a touch that continues from one that
    // was never reported.
    kit::ContactOnset onset;
    int onsets = 0, contacts = 0;
    void create() override {
        set_sprite("spr_reloj");
        eng::BodyDef def;
        // Without gravity the body stays inside the zone until the test moves it.
        def.gravity_scale = 0;
        set_body(game().physics().make_body(*this, def));
    }
    void contact(eng::Instance&) override {
        ++contacts;
        if (onset.begins(game())) ++onsets;
    }
};
struct zone : eng::Instance {
    void create() override {
        set_sprite("spr_reloj");
        eng::BodyDef def;
        def.type = eng::BodyDef::Type::Static;
        // A sensor reports the overlap but does not push the other body out, so the touch lasts as
        // long as the test wants.
        def.sensor = true;
        set_body(game().physics().make_body(*this, def));
    }
};

class ContactOnsetTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<toucher>("toucher");
        g.kinds().add<zone>("zone");
        g.create<zone>(400, 300);
        // Created on the same spot as the zone, so contact begins with the first step.
        t = g.create<toucher>(400, 300);
    }
    toucher* t = nullptr;
};

TEST_F(ContactOnsetTest, OnlyTheFirstStepOfATouchBeginsIt) {
    steps(10);
    EXPECT_EQ(t->contacts, 10) << "contacts come every step of the touch";
    EXPECT_EQ(t->onsets, 1);

    // Out for one step and back: a new touch.
    t->body().set_position(900, 300);
    // This step has to run with the bodies apart; moving away and back between two steps would
    // leave no gap in the contacts.
    g.step();
    t->body().set_position(400, 300);
    steps(5);
    EXPECT_EQ(t->onsets, 2);

    // A frozen world reports nothing, so the touch it interrupted begins again once play resumes.
    g.physics().paused = true;
    steps(3);
    g.physics().paused = false;
    // Taken after the paused steps, so the three contacts counted next all come from resumed play.
    const int before = t->contacts;
    steps(3);
    EXPECT_EQ(t->contacts, before + 3);
    EXPECT_EQ(t->onsets, 3);
}

TEST_F(KitTest, AQuietSoundStartsOnlyOnceItHasFinished) {
    const std::string s = "snd_raqueta1";
    const int length = int(g.sounds().duration_steps(s));
    ASSERT_GE(length, 3);
    // Empties the log of started sounds, so the loop counts its own starts alone.
    started(s);
    std::vector<int> starts;
    // Long enough for a second start: with a length of 10 there are 24 tries, and the second start
    // is due at try 10 or 11. The extra step allows for the fraction dropped from the length.
    for (int i = 0; i < 2 * length + 4; ++i) {
        kit::play_if_quiet(g, s);
        if (started(s) > 0) starts.push_back(i);
        g.step();
    }
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts[0], 0);
    EXPECT_GE(starts[1], length) << "not restarted while it plays";
    EXPECT_LE(starts[1], length + 1) << "started again once it has ended";

    // Through the game's sound switch: silenced, it never starts.
    steps(length + 1);
    // The sound has had time to end by now, so the silence that follows comes from the switch and
    // not from a sound still playing.
    gl().sonido = 0;
    kit::play_if_quiet(g, s);
    EXPECT_EQ(started(s), 0);
}

}  // namespace
