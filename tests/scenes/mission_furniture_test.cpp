// Every mission scene has its score lamps and its two buttons from the scene table, not from its
// own file or creation code; scenes that are not missions have none.
#include <gtest/gtest.h>

#include "core/pantalla.h"
#include "missions/mission_table.h"
#include "overlays/mission_buttons.h"
#include "tests/installed_game.h"

TEST(MissionFurniture, EveryMissionSceneHasTheLampsAndButtonsOnceAndOtherScenesNone) {
    InstalledGame installed;
    eng::Game& g = installed.game;
    g.change_scene_now("room_vars");
    for (const MissionEntry& m : mission_table()) {
        const std::string scene = "room_juego" + std::to_string(m.number);
        g.change_scene_now(scene);
        ASSERT_EQ(g.count<pantalla>(), 1) << scene;
        ASSERT_EQ(g.count<boton_restart>(), 1) << scene;
        ASSERT_EQ(g.count<boton_menu>(), 1) << scene;
        EXPECT_DOUBLE_EQ(g.first<pantalla>()->y, pantalla::kLampY) << scene;
        EXPECT_DOUBLE_EQ(g.first<boton_restart>()->x, kBotonRestartX) << scene;
        EXPECT_DOUBLE_EQ(g.first<boton_menu>()->x, kBotonMenuX) << scene;
    }
    for (const char* other : {"room_menu", "room_juegos"}) {
        g.change_scene_now(other);
        EXPECT_EQ(g.count<pantalla>() + g.count<boton_restart>() + g.count<boton_menu>(), 0) << other;
    }
}
