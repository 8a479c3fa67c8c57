/*
 * Gives the shared values their first contents, publishes them by name and resets them at two
 * levels: a broad reset when `madre` is created and a narrow one at each scene start.
 */
#include "core/globals.h"

#include "engine/game.h"

Globals::Globals(std::string_view device_language) {
    // Only the exact code "es" selects Spanish; "es-MX" or an empty code gives 1, English.
    idioma = device_language == "es" ? 0 : 1;
    const bv::HubProgress fresh;
    bloque = fresh.bloque;

    expose("sonido", sonido);
    expose("musica", musica);
    expose("idioma", idioma);
    expose("vengode", vengode);
    expose("abroeljuego", abroeljuego);
    expose("juegogano", juegogano);
    expose("ganar", ganar);
    expose("perder", perder);
    expose("tuto", tuto);
    expose("receso", receso);
    expose("algo", algo);
    expose("ganados", ganados);
    expose("totales", totales);
    expose("velocidadmenu", velocidadmenu);
    expose("velocidadbotones", velocidadbotones);
    expose("puntajeparcial", puntajeparcial);
    // Names count from 1, so `puntajej[1]` is published as "puntajej1" and the unused slot 0 gets
    // no name.
    for (int n = 1; n <= bv::kMissions; ++n) expose("puntajej" + std::to_string(n), puntajej[n]);
    expose("posx_win", posx_win);
    expose("posy_win", posy_win);
    expose("posx_lose", posx_lose);
    expose("posy_lose", posy_lose);
    expose("inicontrolador", inicontrolador);
    expose("quecrear", quecrear);
    for (int k = 1; k <= bv::kHubBlocks; ++k) expose("bloque" + std::to_string(k), bloque[k]);
    expose("politica", politica);
}

void Globals::set_startup_values() {
    vengode = 0;
    abroeljuego = 1;
    juegogano = 0;
    perder = ganar = tuto = receso = 0;
    ganados = 0;
    totales = bv::kMissions;
    velocidadmenu = 20;
    velocidadbotones = 40;
    puntajeparcial = 0;
    puntajej.fill(0);
    posx_win = 640, posy_win = -200;
    posx_lose = 640, posy_lose = -200;
    algo = 0;
    inicontrolador = bv::kProgressFile;
}

// `tuto` is left out: `madre::scene_end` clears it, and `madre::scene_start` may raise it right
// after this call. `algo` keeps its old sum until `madre` next steps.
void Globals::clear_mission_state() {
    ganar = perder = receso = 0;
    puntajeparcial = 0;
    puntajej.fill(0);
}

Globals& G(eng::Game& g) {
    return g.globals_as<Globals>();
}

Globals& G(const eng::Instance& i) {
    return G(i.game());
}
