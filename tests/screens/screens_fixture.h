#pragma once
// A game with the core, the overlays and the front screens installed, the front screens' real
// scene files, a private data folder, and empty scenes where the hub and a mission stand. It is
// driven the way a player drives it: touches at points of the screen and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/core_kinds.h"
#include "core/globals.h"
#include "engine/game.h"
#include "engine/ini.h"
#include "overlays/register_overlays.h"
#include "screens/register_screens.h"
#include "screens/screen_scenes.h"
#include "tests/core/core_fixture.h"

namespace screentest {

namespace fs = std::filesystem;

// The saved files of one test, gone when it ends.
using DataDir = coretest::TempDir;

inline bool saved(const DataDir& d, const std::string& name) {
    return fs::exists(d.path() / name);
}
inline eng::IniFile saved_ini(const DataDir& d, const std::string& name) {
    return eng::IniFile(d.file(name));
}

inline constexpr const char* kStorePage = "https://store.example/brindavo";
inline constexpr const char* kTermsPage = "https://brindavo.example/terms";

class ScreensTest : public scenariotest::ScenarioTest {
protected:
    DataDir data;

    void SetUp() override { make_game(); }

    // A fresh game; the platform's language and Android switch are read when it starts.
    void make_game(uint64_t seed = 9) {
        eng::Game& g = new_game(seed, {"core", "overlays", "screens"});
        G(g).storage.set_dir(data.path().string());
        G(g).shipped.store_page = kStorePage;
        G(g).shipped.terms_page = kTermsPage;
        register_overlay_kinds(g.kinds());
        register_screen_kinds(g.kinds());
        auto scene = [&](const char* name, void (*code)(eng::Game&) = nullptr) {
            g.scenes().add({name, std::string("scenes/") + name + ".tmj", code});
        };
        scene("room_prev_pol");
        scene("room_privacypol");
        scene("room_vars");
        scene("room_menu", room_menu_creation_code);
        g.scenes().add({"room_juegos", "", nullptr});
        g.scenes().add({"room_juego1", "", nullptr});
        scene("room_reset");
        scene("room_rate");
    }

    const std::string& scene() { return game_->scene_name(); }

    // The first start as the player sees it, from the policy check.
    void start() { g().start("room_prev_pol"); }
    // Start-up straight into the menu, as a later start gets there.
    void boot_to_menu() {
        boot();
        ASSERT_EQ(scene(), "room_menu");
    }
    // The menu once everything has slid in and the label has typed itself out.
    void settled_menu() {
        boot_to_menu();
        step(80);
    }
    // From the menu into a screen it reaches, with the panel and its buttons come to rest.
    void open_from_menu(const std::string& screen) {
        boot_to_menu();
        g().goto_scene(screen);
        step(70);
        ASSERT_EQ(scene(), screen);
    }

    using ScenarioTest::press;
    using ScenarioTest::release;
    using ScenarioTest::tap;
    void press(const eng::Instance& i) { press(i.x, i.y); }
    void release(const eng::Instance& i) { release(i.x, i.y); }

    template <class T>
    T& only() {
        EXPECT_EQ(g().count<T>(), 1);
        T* i = g().first<T>();
        if (!i) throw std::runtime_error("no instance of the kind asked for");
        return *i;
    }
};

}  // namespace screentest
