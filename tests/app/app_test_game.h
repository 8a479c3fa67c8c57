#pragma once
// A small game for the program's tests: a wanderer that moves by the game's random draws, a
// referee that counts touches and ends the game on request, and a box of falling bodies.
#include <string>

#include "app/startup.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/physics.h"
#include "tests/data_roots.h"

namespace apptest {

struct TestGlobals : eng::GlobalTable {
    double ganar = 0, perder = 0;
    double win_at = 0;        // the step at which the referee declares a win; 0: never
    double toques = 0;        // presses seen
    double ultimo_toque = 0;  // the step of the last press
    double toque_x = 0, toque_y = 0;
    std::string apodo = "nadie";
    TestGlobals() {
        expose("ganar", ganar);
        expose("perder", perder);
        expose("win_at", win_at);
        expose("toques", toques);
        expose("ultimo_toque", ultimo_toque);
        expose("toque_x", toque_x);
        expose("toque_y", toque_y);
        expose("apodo", apodo);
    }
};

inline TestGlobals& globals_of(eng::Game& g) { return g.globals_as<TestGlobals>(); }

struct wanderer : eng::Instance {
    void create() override { set_sprite("spr_block"); }
    void step() override {
        x += game().rng().range(-3, 3);
        y += game().rng().range(-3, 3);
        angle = game().rng().irange(0, 359);
    }
};

struct referee : eng::Instance {
    void touch_press() override {
        TestGlobals& gl = globals_of(game());
        gl.toques += 1;
        gl.ultimo_toque = double(game().steps());
        gl.toque_x = game().input().press_x;
        gl.toque_y = game().input().press_y;
    }
    void key_back() override { game().sounds().play("snd_beep"); }
    void step() override {
        TestGlobals& gl = globals_of(game());
        if (gl.win_at > 0 && double(game().steps()) >= gl.win_at) gl.ganar = 1;
    }
};

struct falling_box : eng::Instance {
    void create() override {
        set_sprite("spr_block");
        eng::BodyDef def;
        def.density = 1;
        def.restitution = 0.3;
        set_body(game().physics().make_body(*this, def));
    }
};

struct falling_ball : eng::Instance {
    void create() override {
        set_sprite("spr_block");
        eng::BodyDef def;
        def.shapes = {eng::Shape::circle(11)};
        def.restitution = 0.5;
        set_body(game().physics().make_body(*this, def));
    }
};

struct wall : eng::Instance {
    double w = 0, h = 0;
    void make(double width, double height) {
        w = width, h = height;
        eng::BodyDef def;
        def.type = eng::BodyDef::Type::Static;
        def.shapes = {eng::Shape::box(w, h)};
        set_body(game().physics().make_body(*this, def));
    }
};

// The box: a floor and two walls; 60 bodies, boxes and balls, dropped in rows with a random jitter.
inline void fill_box(eng::Game& g) {
    g.create<wall>(640, 700)->make(800, 20);
    g.create<wall>(250, 400)->make(20, 600);
    g.create<wall>(1030, 400)->make(20, 600);
    for (int k = 0; k < 60; ++k) {
        const double x = 320 + (k % 10) * 64 + g.rng().range(-8, 8);
        const double y = 80 + (k / 10) * 50;
        if (k % 2) g.create<falling_ball>(x, y);
        else g.create<falling_box>(x, y)->angle = g.rng().range(0, 90);
    }
}

// Scenes in order: room_uno (a referee and a wanderer), room_dos (a wanderer), room_caja (the box),
// room_paso (moves on to room_dos at once, as a start-up scene does).
inline void install_test_game(eng::Game& g, const app::InstallContext&, app::Startup&) {
    g.set_globals(std::make_unique<TestGlobals>());
    g.set_assets(testdata::fixtures());
    g.sprites().load(g.assets(), testdata::sprites_in(g.assets(), {"tests/engine/fixtures/art"}));
    g.sounds().load_recipes(g.assets(), testdata::sounds_in(g.assets(), {"tests/app/fixtures/sounds"}));
    g.kinds().add<wanderer>("wanderer");
    g.kinds().add<referee>("referee");
    g.kinds().add<falling_box>("falling_box");
    g.kinds().add<falling_ball>("falling_ball");
    g.kinds().add<wall>("wall");
    g.scenes().add({"room_uno", "", [](eng::Game& g) {
                        g.create<referee>(0, 0);
                        g.create<wanderer>(640, 360);
                    }});
    g.scenes().add({"room_dos", "", [](eng::Game& g) { g.create<wanderer>(100, 100); }});
    g.scenes().add({"room_caja", "", fill_box});
    g.scenes().add({"room_paso", "", [](eng::Game& g) { g.goto_scene("room_dos"); }});
}

}  // namespace apptest
