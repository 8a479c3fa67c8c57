#pragma once
// A game with the core and the overlays installed and empty scenes named like the game's, driven
// the way a player drives it: from the menu through the hub into a mission, touches and the back key.
#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "overlays/mission_buttons.h"
#include "overlays/register_overlays.h"
#include "tests/scenario_fixture.h"

namespace overlaytest {

class OverlayGameTest : public scenariotest::ScenarioTest {
protected:
    void SetUp() override { make_game(); }

    void make_game(uint64_t seed = 3) {
        eng::Game& g = new_game(seed, {"core", "overlays"});
        register_overlay_kinds(g.kinds());
        g.scenes().add({"room_vars", "scenes/room_vars.tmj", nullptr});
        for (const char* name : {"room_menu", "room_juegos", "room_juego1", "room_juego2"})
            g.scenes().add({name, "", nullptr});
        // A mission scene that shows the pause buttons, as every mission scene will.
        g.scenes().add({"room_juego3", "", [](eng::Game& game) { place_mission_buttons(game); }});
        g.scenes().add({"room_reset", "", nullptr});
    }

    // From start-up through the hub into a mission, so it opens with its briefing.
    void enter_mission_from_hub(const std::string& mission = "room_juego1") {
        boot();
        go_through_hub(mission);
    }
    // Into a mission with play running: entered from the hub, briefing dismissed by the back key.
    void play_mission(const std::string& mission = "room_juego1") {
        enter_mission_from_hub(mission);
        back_key();
        step();
        ASSERT_EQ(gl().algo, 0);
    }
};

}  // namespace overlaytest
