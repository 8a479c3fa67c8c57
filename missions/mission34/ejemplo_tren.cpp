#include "missions/mission34/ejemplo_tren.h"

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/play_state.h"
#include "missions/mission34/agente_corre.h"

namespace {
constexpr eng::Color kCouplingGrey{0x80, 0x80, 0x80};
}

void ejemplo_tren::create() {
    eng::BodyDef def;
    // Driven by its speed alone: the agent landing on it cannot push it, and it passes over the
    // ground it is drawn rolling on.
    def.type = eng::BodyDef::Type::Kinematic;
    def.friction = 0;
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
}

void ejemplo_tren::step() {
    body().set_velocity(kit::play_runs(*this) ? -kSpeed : 0, 0);
}

void ejemplo_tren::contact(eng::Instance& other) {
    if (tocado == 1 || !other.is<agente_corre>()) return;
    if (other.bbox().b > bbox().t + kRoofReach) return;
    G(*this).puntajej[34] += 1;
    tocado = 1;
}

void ejemplo_tren::draw(eng::Canvas& c) {
    c.line(x, y, x - kCoupling, y, kCouplingWidth, kCouplingGrey);
    draw_self(c);
}
