#include "missions/mission36/p1j4_2.h"

#include <cmath>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission36/capas_j36.h"
#include "missions/mission36/espada1j4.h"
#include "missions/mission36/pared36.h"

namespace {
constexpr int kNewSwordTimer = 0;
}  // namespace

void p1j4_2::create() {
    eng::BodyDef def;
    // Dynamic without gravity, moved by setting his place: only a dynamic body meets the pillars.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.friction = 0;
    def.category = capas_j36::kSwordsman;
    def.mask = capas_j36::kPillar;
    set_body(game().physics().make_body(*this, def));
}

bool p1j4_2::holds_sword() const {
    return sprite && sprite->name == kArmed;
}

void p1j4_2::step() {
    if (kit::play_runs(*this)) {
        anim_speed = kind().defaults.anim_speed;
        body().set_velocity(0, 0);
        body().set_position(sentido == 1 ? x + kRun : x - kRun, y);
        xscale = sentido == 1 ? 1 : -1;
        // Turned here and not while drawing, so the aim follows the steps of play, whatever the
        // frame rate, and the arrow last drawn is the one a press throws along.
        rotacion = std::fmod(rotacion + kAimTurn, 360);
    } else {
        anim_speed = 0;
    }
    kit::keep_score(G(*this), 36);
}

void p1j4_2::contact(eng::Instance& other) {
    if (other.is<pared_izquierda36>()) {
        sentido = 1;
    } else if (other.is<pared_derecha36>()) {
        sentido = 0;
    }
}

void p1j4_2::touch_press() {
    if (!kit::play_runs(*this) || !holds_sword()) return;
    game().create<espada1j4>(x, y);
    set_sprite(kEmptyHanded);
    set_timer(kNewSwordTimer, kNewSword);
}

void p1j4_2::timer(int index) {
    if (index == kNewSwordTimer) set_sprite(kArmed);
}

void p1j4_2::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y + kFeet, {.scale = 0.9});
    draw_self(c);
    if (holds_sword()) c.sprite("spr_flechaapunta1j4", 0, x, y, 1, 1, rotacion);
}
