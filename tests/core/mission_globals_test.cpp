// A mission's own globals live in a block it declares in its folder: listed, shown and set by name
// like the shared ones, and kept for the whole run.
#include <gtest/gtest.h>

#include "app/state_json.h"
#include "core/globals.h"
#include "engine/game.h"

namespace {

struct TremorGlobals : eng::GlobalBlock {
    double bajar = 0, temblar = 0;
    std::string tema = "none";
    void expose(eng::GlobalTable& t) override {
        t.expose("bajar", bajar);
        t.expose("temblar", temblar);
        t.expose("tema", tema);
    }
};

struct ClashingGlobals : eng::GlobalBlock {
    double ganar = 0;
    void expose(eng::GlobalTable& t) override { t.expose("ganar", ganar); }
};

}  // namespace

TEST(MissionGlobals, ShownAndSetByNameThroughTheControlProtocolsState) {
    eng::RecordingPlatform platform;
    eng::Game g(platform, 1);
    g.set_globals(std::make_unique<Globals>());
    TremorGlobals& mine = g.globals()->add_block<TremorGlobals>();
    EXPECT_EQ(&g.globals()->block<TremorGlobals>(), &mine);
    ASSERT_TRUE(g.globals()->set("temblar", 2.5));
    EXPECT_DOUBLE_EQ(mine.temblar, 2.5);
    EXPECT_FALSE(g.globals()->set("bajar", std::string("x")));  // a number stays a number
    ASSERT_TRUE(g.globals()->set("tema", std::string("lava")));
    g.scenes().add({"room_x", "", nullptr});
    g.start("room_x");
    const app::Json state = app::take_state(g);
    EXPECT_EQ(state["globals"]["temblar"], 2.5);
    EXPECT_EQ(state["globals"]["tema"], "lava");
    EXPECT_EQ(state["globals"]["ganar"], 0);  // the shared ones are still there
}

TEST(MissionGlobals, KeptThroughSceneStartsAndStartUpValues) {
    Globals gl;
    TremorGlobals& mine = gl.add_block<TremorGlobals>();
    mine.bajar = 4;
    gl.puntajeparcial = 3;
    gl.clear_mission_state();
    gl.set_startup_values();
    EXPECT_DOUBLE_EQ(gl.puntajeparcial, 0);
    EXPECT_DOUBLE_EQ(mine.bajar, 4);
}

TEST(MissionGlobals, ANameOrBlockGivenTwiceIsAFault) {
    Globals gl;
    gl.add_block<TremorGlobals>();
    EXPECT_THROW(gl.add_block<TremorGlobals>(), eng::DataError);
    EXPECT_THROW(gl.add_block<ClashingGlobals>(), eng::DataError);
    EXPECT_THROW(gl.block<ClashingGlobals>(), eng::DataError);
}
