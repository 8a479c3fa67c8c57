#pragma once
// The game's shared state. Missions, overlays and screens never call each other: they talk only
// through these values, which the control protocol can also read and set by their names.
#include <array>
#include <string>
#include <string_view>

#include "core/saved_files.h"
#include "core/shipped_settings.h"
#include "core/storage.h"
#include "engine/globals.h"
#include "engine/instance.h"

struct Globals : eng::GlobalTable {
    // Device language taken as the first value of `idioma`, so that scenes shown before `madre`
    // exists (the policy screens) already speak the player's language.
    explicit Globals(std::string_view device_language = "en");

    // What `madre` gives every value at start-up. The settings, the hub's progress and the policy
    // answer are not touched: they come from the saved files.
    void set_startup_values();
    // A scene starts: no mission outcome, no pause, every score back to 0.
    void clear_mission_state();
    // The sum that freezes play while it is not 0.
    double freeze_sum() const { return ganar + perder + tuto + receso; }

    double sonido = 1;       // 1: sound effects play
    double musica = 1;       // 1: the champion song may play
    double idioma = 1;       // 0 Spanish, 1 English
    double vengode = 0;      // scene left last: 0 start-up, 1 menu, 2 hub, 3 any other
    double abroeljuego = 1;  // 1: the hub builds itself fresh; 0: it restores its saved layout
    double juegogano = 0;    // mission just won whose hub block is to burst; 0 none
    double ganar = 0;
    double perder = 0;
    double tuto = 0;    // the briefing is up
    double receso = 0;  // 0 none, 1 pause dialog wanted, 2 the in-mission menu button
    double algo = 0;    // freeze sum; a mission may write it, it holds until madre's next step
    double ganados = 0;
    double totales = bv::kMissions;
    double velocidadmenu = 20;
    double velocidadbotones = 40;
    double puntajeparcial = 0;                         // the running mission's score as the lamps show it
    std::array<double, bv::kMissions + 1> puntajej{};  // puntajej[N] is mission N's score; [0] unused
    double posx_win = 640, posy_win = -200;
    double posx_lose = 640, posy_lose = -200;
    std::string inicontrolador = bv::kProgressFile;
    // The hub's state, set by the hub from its file before anything reads it; until then it is the
    // fresh progress.
    double quecrear = bv::kHubBlocks;
    std::array<double, bv::kHubBlocks + 1> bloque{};  // bloque[k] for hub block k; [0] unused
    double politica = 0;

    // Where the saved files live; not a global of the game, so tools cannot list or set it.
    bv::Storage storage;
    // The publisher's values for this release (store and terms addresses among them), read once
    // when the game is installed; not globals of the game either.
    bv::ShippedSettings shipped;
};

// The globals of the game an instance or handler belongs to.
Globals& G(eng::Game& g);
Globals& G(const eng::Instance& i);
