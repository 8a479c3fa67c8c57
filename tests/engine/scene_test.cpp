// Scenes: placed instances from Tiled maps, scene changes, restart, persistence, our own data faults.
#include "engine/scene.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/instance.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "test_game.h"

using namespace enginetest;
using eng::Instance;

namespace {

struct Probe : Instance {
    int tag = 0;
    double scale_seen_in_create = 0;
    void create() override { scale_seen_in_create = xscale; }
    static eng::Fields fields() { return {eng::field("tag", &Probe::tag)}; }
};

struct Tracker : Instance {
    int starts = 0, ends = 0;
    void scene_start() override { ++starts; }
    void scene_end() override { ++ends; }
};

}  // namespace

TEST_F(GameTest, PlacedInstancesAreCreatedInFileOrderWithTheirValues) {
    g.kinds().add<Probe>("probe");
    g.scenes().add({"room_placed", fixture_path("scenes/placed.tmj"), nullptr});
    g.start("room_placed");
    auto probes = g.all<Probe>();
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[0]->tag, 1);
    EXPECT_EQ(probes[1]->tag, 2);
    EXPECT_EQ(probes[2]->tag, 3);
    EXPECT_DOUBLE_EQ(probes[0]->x, 100);
    EXPECT_DOUBLE_EQ(probes[0]->y, 200);
    EXPECT_DOUBLE_EQ(probes[0]->scale_seen_in_create, -1);  // built-in values come before create()
    EXPECT_EQ(g.background_color, (eng::Color{0x5e, 0xc8, 0xff}));
    ASSERT_NE(g.backgrounds[0].sprite, nullptr);
    EXPECT_EQ(g.backgrounds[0].sprite->name, "spr_block");
    EXPECT_DOUBLE_EQ(g.backgrounds[0].hspeed, -2);
    EXPECT_DOUBLE_EQ(g.physics().gravity_y(), 20);
    EXPECT_DOUBLE_EQ(g.physics().scale(), 0.05);
}

// The editor we use reads its own repeat flags of an image layer from a JSON map but does not keep
// them when it saves one, so a layer may say it repeats as a custom property instead.
TEST_F(GameTest, ImageLayersRepeatByTheirFlagOrByAProperty) {
    g.scenes().add({"room_layers", fixture_path("scenes/repeating_layers.tmj"), nullptr});
    g.start("room_layers");
    struct Case {
        const char* layer;
        bool tile_x, tile_y;
    };
    const Case cases[] = {{"flags", true, false}, {"properties", false, true}, {"still", false, false}};
    for (size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(g.backgrounds[k].tile_x, cases[k].tile_x) << cases[k].layer;
        EXPECT_EQ(g.backgrounds[k].tile_y, cases[k].tile_y) << cases[k].layer;
    }
}

// A distant layer of a scene wider than the screen lags behind the view by the editor's own
// parallax factor; a layer without one moves with the world.
TEST_F(GameTest, ImageLayersLagBehindTheViewByTheirParallax) {
    g.scenes().add({"room_parallax", fixture_path("scenes/parallax_layers.tmj"), nullptr});
    g.start("room_parallax");
    g.view.x = 800;
    g.view.y = 30;
    const eng::Background& distant = g.backgrounds[0];
    const eng::Background& near = g.backgrounds[1];
    EXPECT_DOUBLE_EQ(distant.drawn_x(g.view), 40 + 800 * 0.75);
    EXPECT_DOUBLE_EQ(distant.drawn_y(g.view), 10 + 30);  // a factor of 0 keeps it on screen
    EXPECT_DOUBLE_EQ(near.drawn_x(g.view), 40);
    EXPECT_DOUBLE_EQ(near.drawn_y(g.view), 10);
}

TEST_F(GameTest, CreationCodeRunsAfterPlacedInstancesAndBeforeSceneStart) {
    g.kinds().add<Probe>("probe");
    g.kinds().add<Tracker>("tracker");
    int probes_seen = -1;
    int tracker_starts_seen = -1;
    g.scenes().add({"room_placed", fixture_path("scenes/placed.tmj"), [&](eng::Game& game) {
                        probes_seen = game.count<Probe>();
                        auto* t = game.create<Tracker>(0, 0);
                        tracker_starts_seen = t->starts;
                    }});
    g.start("room_placed");
    EXPECT_EQ(probes_seen, 3);
    EXPECT_EQ(tracker_starts_seen, 0);
    EXPECT_EQ(g.first<Tracker>()->starts, 1);
}

TEST_F(GameTest, SceneChangeHappensAfterTheStepAndKeepsPersistentInstances) {
    g.kinds().add<Tracker>("tracker");
    g.scenes().add({"room_a", "", [](eng::Game& game) { game.create<Tracker>(1, 1); }});
    g.scenes().add({"room_b", "", nullptr});
    g.start("room_a");
    auto* keeper = g.create<Tracker>(2, 2);
    keeper->persistent = true;
    EXPECT_EQ(g.count<Tracker>(), 2);
    g.goto_next_scene();
    EXPECT_EQ(g.scene_name(), "room_a");  // not before the step ends
    g.step();
    EXPECT_EQ(g.scene_name(), "room_b");
    ASSERT_EQ(g.count<Tracker>(), 1);
    EXPECT_EQ(g.first<Tracker>(), keeper);
    EXPECT_EQ(keeper->ends, 1);
    EXPECT_EQ(keeper->starts, 1);  // created after room_a started; room_b's start only
}

TEST_F(GameTest, RestartRunsEndAndStartAgainAndCreatesInstancesAfresh) {
    g.kinds().add<Tracker>("tracker");
    g.scenes().add({"room_a", "", [](eng::Game& game) { game.create<Tracker>(1, 1); }});
    g.start("room_a");
    const int first_id = g.first<Tracker>()->id();
    g.first<Tracker>()->x = 500;
    g.restart_scene();
    g.step();
    ASSERT_EQ(g.count<Tracker>(), 1);
    EXPECT_NE(g.first<Tracker>()->id(), first_id);
    EXPECT_DOUBLE_EQ(g.first<Tracker>()->x, 1);
    EXPECT_EQ(g.scene_name(), "room_a");
}

TEST_F(GameTest, OurOwnDataFaultsNameTheFileAndTheFault) {
    g.scenes().add({"room_unknown", fixture_path("scenes/unknown_kind.tmj"), nullptr});
    g.scenes().add({"room_truncated", fixture_path("scenes/truncated.tmj"), nullptr});
    g.scenes().add({"room_missing", fixture_path("scenes/missing.tmj"), nullptr});
    struct Case {
        const char* scene;
        const char* must_mention;
    };
    for (const Case& c : {Case{"room_unknown", "no_such_kind"}, Case{"room_truncated", "truncated.tmj"},
                          Case{"room_missing", "missing.tmj"}}) {
        try {
            g.start(c.scene);
            ADD_FAILURE() << c.scene << " loaded";
        } catch (const eng::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.must_mention), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(g.goto_scene("room_nowhere"), eng::DataError);
    EXPECT_THROW(g.sprites().get("spr_nowhere"), eng::DataError);
    EXPECT_THROW(g.kinds().get("nowhere"), eng::DataError);
}

namespace {

struct Wall : Instance {};

// Sees what the kind's defaults and the scene gave it before its own create() runs.
struct Defaulted : Instance {
    std::string sprite_in_create;
    int depth_in_create = 0;
    double anim_in_create = 0;
    void create() override {
        sprite_in_create = sprite ? sprite->name : "";
        depth_in_create = depth;
        anim_in_create = anim_speed;
    }
};

}  // namespace

// A change to a scene whose data is bad fails before the running scene ends: the game is still
// where it was, its instances alive and its end never run.
TEST_F(GameTest, AFailedSceneChangeLeavesTheGameWhereItWas) {
    g.kinds().add<Tracker>("tracker");
    g.kinds().add<Probe>("probe");
    g.scenes().add({"room_a", "", [](eng::Game& game) { game.create<Tracker>(1, 1); }});
    for (const char* bad : {"unknown_kind.tmj", "truncated.tmj", "missing.tmj", "unknown_property.tmj"})
        g.scenes().add({std::string("room_") + bad, fixture_path(std::string("scenes/") + bad), nullptr});
    g.start("room_a");
    Tracker* t = g.first<Tracker>();
    for (const char* bad : {"unknown_kind.tmj", "truncated.tmj", "missing.tmj", "unknown_property.tmj"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(g.change_scene_now(std::string("room_") + bad), eng::DataError);
        g.goto_scene(std::string("room_") + bad);
        EXPECT_THROW(g.step(), eng::DataError);
        EXPECT_EQ(g.scene_name(), "room_a");
        ASSERT_EQ(g.first<Tracker>(), t);
        EXPECT_EQ(t->ends, 0);
    }
    g.step();  // and it plays on
    EXPECT_EQ(g.scene_name(), "room_a");
}

TEST_F(GameTest, KindDefaultsComeBeforeCreateForPlacedAndCreatedInstances) {
    g.kinds().add<Defaulted>("defaulted", {.sprite = "spr_block", .depth = 4, .anim_speed = 0.25});
    start_empty();
    auto* d = g.create<Defaulted>(10, 10);
    EXPECT_EQ(d->sprite_in_create, "spr_block");
    EXPECT_EQ(d->depth_in_create, 4);
    EXPECT_DOUBLE_EQ(d->anim_in_create, 0.25);
}

TEST_F(GameTest, TileAndRectangleObjectsGiveSpriteScaleDepthVisibilityAndFields) {
    g.kinds().add<Probe>("probe");
    g.kinds().add<Wall>("wall", {.sprite = "spr_block", .solid = true});
    g.scenes().add({"room_tiled", fixture_path("scenes/tiled_objects.tmj"), nullptr});
    g.start("room_tiled");
    const Probe* p = g.first<Probe>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->sprite, nullptr);
    EXPECT_EQ(p->sprite->name, "spr_block");  // from the tile, though the kind names no sprite
    EXPECT_EQ(p->tag, 7);
    EXPECT_EQ(p->depth, -3);
    EXPECT_FALSE(p->visible);  // Tiled's own flag
    EXPECT_DOUBLE_EQ(p->scale_seen_in_create, 2);
    // spr_block is 40×20 with its origin at (20, 10); the tile hangs up from its bottom-left corner.
    EXPECT_DOUBLE_EQ(p->x, 100 + 20 * 2);
    EXPECT_DOUBLE_EQ(p->y, 200 - 20 + 10);
    // A mirrored tile turned a quarter clockwise: Tiled's flip bit and turn about the corner.
    const Probe* turned = g.all<Probe>().at(1);
    EXPECT_DOUBLE_EQ(turned->xscale, -1);
    EXPECT_DOUBLE_EQ(turned->angle, -90);
    EXPECT_DOUBLE_EQ(turned->x, 510);
    EXPECT_DOUBLE_EQ(turned->y, 520);
    const Wall* w = g.first<Wall>();
    ASSERT_NE(w, nullptr);
    const eng::Rect box = w->bbox();
    EXPECT_DOUBLE_EQ(box.l, 300);
    EXPECT_DOUBLE_EQ(box.t, 300);
    EXPECT_DOUBLE_EQ(box.r, 380);
    EXPECT_DOUBLE_EQ(box.b, 340);
}

// Each art folder has a tileset of its own and a map names several. A tileset that gained a frame
// since the map was laid out runs into the next one's numbers; Tiled gives such a number to the
// later tileset, and so must we. The fixture's file tileset (three frames, images relative to it)
// starts at 1, the embedded one (spr_block) at 3.
TEST(TiledScene, TileNumbersResolveThroughSeveralTilesetsAsTiledReadsThem) {
    const eng::SceneData d =
        eng::load_tiled_scene(testdata::fixtures(), fixture_path("scenes/two_tilesets.tmj"));
    struct Want {
        const char* sprite;
        int frame;
        bool flip_x;
    };
    const Want want[] = {{"spr_anim", 3, false}, {"spr_block", 0, true}, {"spr_anim", 0, false}};
    ASSERT_EQ(d.instances.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(d.instances[i].sprite, want[i].sprite) << "object " << i + 1;
        EXPECT_EQ(d.instances[i].frame, want[i].frame) << "object " << i + 1;
        EXPECT_EQ(d.instances[i].flip_x, want[i].flip_x) << "object " << i + 1;
    }
}

TEST(TiledScene, ATileNumberNoTilesetHoldsOrTwoTilesetsStartingTogetherAreDataErrors) {
    const eng::Assets fixtures = testdata::fixtures();
    std::ifstream in(fixtures.path(fixture_path("scenes/two_tilesets.tmj")));
    const nlohmann::json good = nlohmann::json::parse(in);
    nlohmann::json past_end = good, same_start = good;
    past_end["layers"][0]["objects"][0]["gid"] = 4;  // the embedded tileset has one tile
    same_start["tilesets"][1]["firstgid"] = 1;
    for (const auto& [map, words] :
         {std::pair{past_end, std::vector<std::string>{"object 1", "no tile 4"}},
          std::pair{same_start, std::vector<std::string>{"also starts at tile 1"}}}) {
        // Beside the fixture, so the tileset's relative path still holds, under a name no data glob
        // takes, and known only to this test's own list of files.
        const std::string name = fixture_path("scenes/.broken_" + std::to_string(::getpid()) + ".check");
        eng::DataManifest listed = fixtures.manifest();
        listed.scenes.push_back(name);
        const eng::Assets data(fixtures.root(), listed);
        const std::string path = data.path(name);
        std::ofstream(path) << map.dump();
        try {
            eng::load_tiled_scene(data, name);
            ADD_FAILURE() << map["tilesets"].dump() << " loaded";
        } catch (const eng::DataError& e) {
            for (const std::string& word : words)
                EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
        }
        std::filesystem::remove(path);
    }
}

TEST_F(GameTest, AValueTheKindDoesNotTakeNamesTheSceneTheObjectAndTheProperty) {
    struct Case {
        const char* file;
        std::vector<std::string> must_mention;
    };
    for (const Case& c : {Case{"unknown_property.tmj", {"room_bad", "object 1", "probe", "colour"}},
                          Case{"wrong_field_type.tmj", {"room_bad", "object 1", "tag", "number"}}}) {
        eng::Game game(platform, 1);
        game.set_assets(testdata::fixtures());
        game.sprites().load(game.assets(), testdata::sprites_in(game.assets(), {"tests/engine/fixtures"}));
        game.kinds().add<Probe>("probe");
        game.kinds().add<Wall>("wall", {.sprite = "spr_block"});
        game.scenes().add({"room_bad", fixture_path(std::string("scenes/") + c.file), nullptr});
        try {
            game.start("room_bad");
            ADD_FAILURE() << c.file << " loaded";
        } catch (const eng::DataError& e) {
            for (const std::string& word : c.must_mention)
                EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
        }
    }
}

namespace {

struct Bodied : Instance {
    void create() override { set_body(game().physics().make_body(*this, {})); }
};

// A scene file of the test's own, in a folder of its own, listed as the only data there.
class WrittenScene {
public:
    explicit WrittenScene(const nlohmann::json& map)
        : root_(std::filesystem::temp_directory_path() /
                ("brindavo_written_scene_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(root_);
        std::ofstream(root_ / "bad.tmj") << map.dump();
    }
    ~WrittenScene() { std::filesystem::remove_all(root_); }
    eng::Assets assets() const {
        eng::DataManifest m;
        m.scenes = {"bad.tmj", "folder.tmj"};
        return eng::Assets(root_.string(), m);
    }
    void make_folder_scene() const { std::filesystem::create_directories(root_ / "folder.tmj"); }

private:
    std::filesystem::path root_;
};

}  // namespace

// Values no scene of the game could mean, however they got into the file, are faults that name the
// file and the value, never a crash inside the physics engine; the same for a colour that is none.
TEST(TiledScene, ValuesBeyondAnyUseAndMalformedColoursAreDataErrors) {
    std::ifstream in(testdata::fixtures().path(fixture_path("scenes/placed.tmj")));
    const nlohmann::json good = nlohmann::json::parse(in);
    using Change = std::function<void(nlohmann::json&)>;
    const auto map_property = [](const char* name, double v) {
        return Change([=](nlohmann::json& m) {
            m["properties"].push_back({{"name", name}, {"type", "float"}, {"value", v}});
        });
    };
    const auto object_value = [](const char* name, double v) {
        return Change([=](nlohmann::json& m) { m["layers"][1]["objects"][1][name] = v; });
    };
    const auto object_property = [](const char* name, double v) {
        return Change([=](nlohmann::json& m) {
            m["layers"][1]["objects"][1]["properties"].push_back(
                {{"name", name}, {"type", "float"}, {"value", v}});
        });
    };
    struct Case {
        const char* what;
        Change change;
    };
    const Case cases[] = {
        {"physics_scale", map_property("physics_scale", 1e300)},
        {"physics_scale", map_property("physics_scale", 0)},
        {"gravity_y", map_property("gravity_y", 1e308)},
        {"object 2: x", object_value("x", 1e300)},
        {"object 2: y", object_value("y", -1e300)},
        {"object 2: rotation", object_value("rotation", 1e308)},
        {"object 2: xscale", object_property("xscale", 1e308)},
        {"object 2: angle", object_property("angle", -1e308)},
        {"backgroundcolor", [](nlohmann::json& m) { m["backgroundcolor"] = "#zzzzzz"; }},
        {"backgroundcolor", [](nlohmann::json& m) { m["backgroundcolor"] = "#12345Z"; }},
    };
    for (const Case& c : cases) {
        nlohmann::json map = good;
        c.change(map);
        const WrittenScene scene(map);
        try {
            eng::load_tiled_scene(scene.assets(), "bad.tmj");
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const eng::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.tmj"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
    const WrittenScene scene(good);
    scene.make_folder_scene();
    try {
        eng::load_tiled_scene(scene.assets(), "folder.tmj");
        ADD_FAILURE() << "a folder loaded as a scene";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("folder.tmj: a folder"), std::string::npos) << e.what();
    }
}

TEST_F(GameTest, ABodyTheSceneMadeTooSmallNamesTheSceneAndTheObject) {
    g.kinds().add<Bodied>("probe", {.sprite = "spr_block"});
    std::ifstream in(testdata::fixtures().path(fixture_path("scenes/placed.tmj")));
    nlohmann::json map = nlohmann::json::parse(in);
    for (auto& o : map["layers"][1]["objects"]) o["properties"].erase(0);  // no "tag": Bodied has no fields
    map["layers"][1]["objects"][1]["properties"] = {{{"name", "xscale"}, {"type", "float"}, {"value", 1e-9}}};
    const WrittenScene scene(map);
    g.set_assets(scene.assets());
    g.scenes().add({"room_tiny", "bad.tmj", nullptr});
    try {
        g.start("room_tiny");
        ADD_FAILURE() << "a body of no size was made";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("room_tiny (bad.tmj): object 2 (probe)"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("too small"), std::string::npos) << e.what();
    }
}
