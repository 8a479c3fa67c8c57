#include "missions/mission29/jugador1j5_new_new.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission29/hoja_frog.h"
#include "missions/mission29/insecto_dai.h"
#include "missions/mission29/insecto_iad.h"
#include "missions/mission29/lengua.h"
#include "missions/mission29/nube_vik.h"
#include "overlays/win_overlay.h"

namespace {
constexpr int kReadyTimer = 2, kInsectTimer = 3, kCloudTimer = 4, kBuzzTimer = 5;
constexpr std::string_view kBuzz = "snd_zumbido";
// Where the insects come in: off the left edge along the upper band, off the right along the
// lower one.
constexpr double kUpperFromX = -80, kUpperToX = -50, kUpperTop = 112, kUpperBottom = 212;
constexpr double kLowerFromX = 1310, kLowerToX = 1360, kLowerTop = 416, kLowerBottom = 516;
constexpr double kCloudStartX = 1380;
}  // namespace

void jugador1j5_new_new::create() {
    set_timer(kInsectTimer, 30);
    set_timer(kCloudTimer, 100);
    set_timer(kBuzzTimer, game().rng().range(60, 500));
    game().create<hoja_frog>(x, y + kLeafBelow);
}

void jugador1j5_new_new::timer(int index) {
    switch (index) {
        case kReadyTimer:
            listo = 1;
            break;
        case kInsectTimer:
            send_insects();
            break;
        case kCloudTimer:
            send_cloud();
            break;
        case kBuzzTimer:
            buzz();
            break;
        default:
            break;
    }
}

void jugador1j5_new_new::send_insects() {
    eng::Random& rng = game().rng();
    if (kit::play_runs(*this)) {
        const double x1 = rng.range(kUpperFromX, kUpperToX), y1 = rng.range(kUpperTop, kUpperBottom);
        game().create<insecto_iad>(x1, y1);
        const double x2 = rng.range(kLowerFromX, kLowerToX), y2 = rng.range(kLowerTop, kLowerBottom);
        game().create<insecto_dai>(x2, y2);
    }
    set_timer(kInsectTimer, rng.range(30, 100));
}

void jugador1j5_new_new::send_cloud() {
    eng::Random& rng = game().rng();
    if (kit::play_runs(*this)) game().create<nube_vik>(kCloudStartX, rng.choose({32.0, 64.0, 96.0, 128.0}));
    set_timer(kCloudTimer, rng.choose({200, 300, 400, 500}));
}

// The buzz timer is never set again, so the buzz comes once at most; the cloud that would have
// come meanwhile is put off.
void jugador1j5_new_new::buzz() {
    eng::Game& g = game();
    if (!kit::play_runs(*this) || G(g).sonido != 1 || g.sounds().playing(kBuzz)) return;
    play_sound(g, kBuzz);
    set_timer(kCloudTimer, g.rng().range(100, 500));
}

// The arrow turns here rather than in drawing: a headless run draws nothing, and a press must go
// the way the last frame showed.
void jugador1j5_new_new::step() {
    eng::Game& g = game();
    if (kit::play_runs(*this)) rotacion = std::fmod(rotacion + kAimTurn, 360);
    frame = g.exists<lengua>() ? 1 : 0;
    if (g.exists<win>() && g.sounds().playing(kBuzz)) g.sounds().stop(kBuzz);
    kit::keep_score(G(g), 29);
}

void jugador1j5_new_new::touch_press() {
    if (!kit::play_runs(*this) || listo != 1 || game().exists<lengua>()) return;
    lengua* tongue = game().create<lengua>(x, y);
    tongue->body().set_rotation(-rotacion);
    set_timer(kReadyTimer, kReload);
    listo = 0;
}

void jugador1j5_new_new::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y + kLeafBelow + 20, {.scale = 1.4, .alpha = 0.35});
    draw_self(c);
    if (listo == 1) c.sprite("spr_flechaj21_2", kArrowFrame, x, y, 1, 1, rotacion);
}
