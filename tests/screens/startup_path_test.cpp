// The whole game as installed: a new player passes the policy, the start-up scene and the menu on
// the way to the hub; a returning player never sees the policy again; a named scene still gets
// the master controller.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/madre.h"
#include "screens/play_button.h"
#include "screens/policy_widgets.h"
#include "screens_fixture.h"
#include "tests/installed_game.h"

namespace {

class StartupPathTest : public ::testing::Test {
protected:
    screentest::DataDir data;
    std::unique_ptr<InstalledGame> installed;
    eng::Game* game = nullptr;
    std::vector<std::string> scenes_seen;

    void launch(const std::string& scene = "") {
        installed = std::make_unique<InstalledGame>(data.path().string());
        game = &installed->game;
        ASSERT_EQ(app::start_game(*game, installed->startup, scene), "");
        scenes_seen = {game->scene_name()};
    }
    void step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            game->step();
            if (scenes_seen.back() != game->scene_name()) scenes_seen.push_back(game->scene_name());
        }
    }
    void tap(const eng::Instance& i) {
        const double x = i.x, y = i.y;
        game->push_input({eng::InputEvent::Type::press, x, y});
        step();
        game->push_input({eng::InputEvent::Type::release, x, y});
        step();
    }
};

TEST_F(StartupPathTest, NewPlayerAcceptsThePolicyOnceAndThenGoesStraightToTheMenu) {
    launch();
    step(2);
    tap(*game->first<checkbox>());
    tap(*game->first<play_policy>());
    step(60);
    game->push_input({eng::InputEvent::Type::press, 640, 240});
    step(2);
    EXPECT_EQ(scenes_seen, (std::vector<std::string>{"room_prev_pol", "room_privacypol", "room_vars",
                                                     "room_menu", "room_juegos"}));

    launch();
    step(3);
    EXPECT_EQ(scenes_seen, (std::vector<std::string>{"room_prev_pol", "room_vars", "room_menu"}));
    EXPECT_FALSE(G(*game).shipped.store_page.empty());
}

TEST_F(StartupPathTest, NamedSceneSkipsThePolicyButNotTheMasterController) {
    launch("room_menu");
    EXPECT_EQ(game->scene_name(), "room_menu");
    EXPECT_EQ(game->count<madre>(), 1);
    step(80);
    EXPECT_EQ(game->scene_name(), "room_menu");
    EXPECT_EQ(game->first<play>()->letra, 4);
}

}  // namespace
