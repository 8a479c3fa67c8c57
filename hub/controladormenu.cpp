#include "hub/controladormenu.h"

#include <cmath>

#include "core/globals.h"
#include "engine/game.h"
#include "hub/animacion_menu.h"
#include "hub/boton_atras.h"
#include "hub/hub_layout.h"
#include "hub/juego1.h"
#include "kit/sound_once.h"
#include "kit/view_shake.h"

namespace {

constexpr double kShake = 2;  // the view jumps up to this far each way while a burst is pending

// The hub only ever leaves a block in its own column and the bar where it dropped; any other
// saved place (a file that lost its positions reads them as 0) would pile the stack in a corner.
bool lies_in_column(int slot, double x) {
    return x >= hub::refill_x(slot) - 0.5 && x <= hub::fresh_x(slot) + 0.5;
}
bool lies_under_bar_drop(double x) { return std::abs(x - hub::kBarX) <= 1; }

}  // namespace

void controladormenu::create() {
    xxv = game().view.x;
    yyv = game().view.y;
}

juego1* controladormenu::block(int slot) const {
    eng::Instance* i = game().find_id(bloque[size_t(slot)]);
    return i && i->is<juego1>() ? static_cast<juego1*>(i) : nullptr;
}

animacion_menu* controladormenu::bar() const {
    eng::Instance* i = game().find_id(barrainfo);
    return i && i->is<animacion_menu>() ? static_cast<animacion_menu*>(i) : nullptr;
}

void controladormenu::scene_start() {
    Globals& gl = G(*this);
    read_progress();
    gl.ganados = gl.quecrear - bv::kHubBlocks;
    if (gl.abroeljuego == 1) build_fresh();
    else restore();
    drop_unreachable_win();
    place_back_button(game());
}

void controladormenu::read_progress() {
    Globals& gl = G(*this);
    const bv::HubProgress p = bv::read_hub_progress(gl.storage, gl.inicontrolador);
    gl.quecrear = p.quecrear;
    for (int k = 1; k <= bv::kHubBlocks; ++k) {
        gl.bloque[size_t(k)] = p.bloque[size_t(k)];
        bloquex[size_t(k)] = p.bloque_x[size_t(k)];
        bloquey[size_t(k)] = p.bloque_y[size_t(k)];
    }
    barrainfox = p.barrainfox;
    barrainfoy = p.barrainfoy;
}

void controladormenu::place_block(int slot, double px, double py, double number) {
    juego1* b = game().create<juego1>(px, py);
    b->carry(number);
    bloque[size_t(slot)] = b->id();
}

void controladormenu::build_fresh() {
    barrainfo = game().create<animacion_menu>(hub::kBarX, hub::kBarY)->id();
    for (int k = 1; k <= bv::kHubBlocks; ++k)
        place_block(k, hub::fresh_x(k), hub::fresh_y(k), G(*this).bloque[size_t(k)]);
}

void controladormenu::restore() {
    const bool bar_kept = lies_under_bar_drop(barrainfox);
    barrainfo = game()
                    .create<animacion_menu>(bar_kept ? barrainfox : hub::kBarX, bar_kept ? barrainfoy : hub::kBarY)
                    ->id();
    for (int k = 1; k <= bv::kHubBlocks; ++k) {
        const size_t s = size_t(k);
        const bool kept = lies_in_column(k, bloquex[s]);
        place_block(k, kept ? bloquex[s] : hub::fresh_x(k), kept ? bloquey[s] : hub::fresh_y(k), G(*this).bloque[s]);
    }
}

// A win whose block is not in the hub (the mission was reached some other way than from its
// block) can never burst: left pending, it would shake the hub for ever and hold the back key.
void controladormenu::drop_unreachable_win() {
    Globals& gl = G(*this);
    if (gl.juegogano <= 0) return;
    for (int k = 1; k <= bv::kHubBlocks; ++k)
        if (const juego1* b = block(k); b && b->juego == gl.juegogano) return;
    gl.juegogano = 0;
}

void controladormenu::step() { shake(); }

void controladormenu::shake() {
    eng::Game& g = game();
    const Globals& gl = G(g);
    if (gl.juegogano > 0) {
        kit::shake_view(g, xxv, yyv, kShake);
        // Started again whenever it ends, so the rumble lasts as long as the shake.
        kit::play_if_quiet(g, "snd_terr42");
        return;
    }
    kit::rest_view(g, xxv, yyv);
    if (g.sounds().playing("snd_terr42")) g.sounds().stop("snd_terr42");
}

void controladormenu::end_step() {
    // A burst block is replaced in the same step, above its column, by the next number handed out.
    for (int k = 1; k <= bv::kHubBlocks; ++k)
        if (!block(k)) place_block(k, hub::refill_x(k), hub::kRefillY, G(*this).quecrear);
}

void controladormenu::scene_end() {
    const Globals& gl = G(*this);
    bv::HubSave save;
    save.quecrear = gl.quecrear;
    if (const animacion_menu* b = bar()) save.barrainfo = {{b->x, b->y}};
    for (int k = 1; k <= bv::kHubBlocks; ++k)
        if (const juego1* b = block(k)) save.blocks.push_back({k, b->juego, b->x, b->y});
    bv::write_hub_progress(gl.storage, gl.inicontrolador, save);
}

void controladormenu::key_space() { game().restart_scene(); }
