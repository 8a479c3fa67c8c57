#include "missions/mission35/jugador1j2.h"

#include <cmath>
#include <cstdint>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"
#include "engine/types.h"
#include "kit/play_state.h"
#include "missions/mission35/plataforma_j2.h"
#include "missions/mission35/proyectil1.h"
#include "missions/mission35/proyectil1_inv.h"

namespace {
// With this weight his jump's 0.6 N·s starts him up at 7 units a step: under the scene's gravity
// he rises some 170 units and is back on his raft in under two seconds.
constexpr double kLaunchUp = 7;  // units per step
// Rising faster than this he is leaving his raft, not landing on it.
constexpr double kLeaving = -0.5;
constexpr eng::Color kTroughInk{29, 27, 46};
}  // namespace

void jugador1j2::create() {
    eng::PhysicsWorld& world = game().physics();
    eng::BodyDef def;
    def.mass = kJumpImpulse / (kLaunchUp * world.scale() * eng::kStepsPerSecond);
    def.friction = 0;
    def.restitution = 0;
    def.fixed_rotation = true;
    // He holds the axe inside his own box: the axe he throws passes out through him. Only its
    // invisible copy, once the axe has been away, can hurt him.
    def.mask = uint16_t(0xFFFF & ~proyectil1::kCategory);
    set_body(world.make_body(*this, def));
}

void jugador1j2::step() {
    Globals& gl = G(*this);
    if (juntaplataforma == 0)
        if (plataforma1j2* raft = game().first<plataforma1j2>()) {
            game().physics().prismatic(
                raft->body(), body(),
                {.ax = x, .ay = y, .axis_x = 0, .axis_y = -100, .collide_connected = true});
            juntaplataforma = 1;
        }
    gl.puntajeparcial = gl.puntajej[35];
    anim_speed = kit::play_runs(gl) ? kAnimSpeed : 0;
}

void jugador1j2::touch_hold() {
    if (!kit::play_runs(*this) || armado != 1) return;
    if (fuerza > kTurnsDownAbove) masfuerza = 0;
    if (fuerza < kTurnsUpBelow) masfuerza = 1;
    fuerza += masfuerza == 1 ? kPowerStep : -kPowerStep;
}

void jugador1j2::touch_release() {
    if (!kit::play_runs(*this) || armado != 1 || game().first<proyectil1>()) return;
    play_sound(game(), "snd_lanzarj2");
    auto* axe = game().create<proyectil1>(x + kAxeDx, y + kAxeDy);
    const double push = kThrowPerPower * fuerza;
    axe->body().apply_impulse(axe->x, axe->y, push * eng::lengthdir_x(1, kThrowAngle),
                              push * eng::lengthdir_y(1, kThrowAngle));
    axe->spin();
    set_timer(1, kRearmSteps);
    armado = 0;
    fuerza = 0;
}

void jugador1j2::touch_press() {
    if (!kit::play_runs(*this) || armado != 0 || salto >= 1) return;
    salto += 1;
    play_sound(game(), "snd_saltoj2");
    body().apply_impulse(x, y, 0, -kJumpImpulse);
}

void jugador1j2::contact(eng::Instance& other) {
    if (other.is<proyectil1_inv>()) {
        set_sprite("spr_jugador1j2dano");
        set_timer(0, kHurtSteps);
    }
    // The raft is still under him in the step he jumps: only coming down on it lands him.
    if (other.is<plataforma1j2>() && body().vy() > kLeaving) salto = 0;
}

void jugador1j2::timer(int index) {
    if (index == 0) set_sprite("spr_jugador1j2");
    if (index != 1) return;
    // Due under the pause dialog, the mark is put off rather than lost: he would stay unarmed.
    if (!kit::play_runs(*this) || game().first<proyectil1>()) {
        set_timer(1, kRearmSteps);
        return;
    }
    armado = 1;
    play_sound(game(), "snd_recarga1j2");
}

void jugador1j2::animation_end() {
    set_sprite("spr_jugador1j2");
}

void jugador1j2::draw(eng::Canvas& c) {
    draw_self(c);
    const eng::Sprite& bar = game().sprites().get("spr_barrafuerza1");
    const double left = x + kBarDx, top = y + kBarDy;
    // The empty trough shows how far a full swing goes; the bar's own colours fill it.
    c.rect({left - 3, top - 3, left + kFullPower + 3, top + kBarHeight + 3}, kTroughInk, 0.85);
    if (fuerza > 0) c.sprite_part(bar, 0, 0, 0, fuerza, kBarHeight, left, top);
    if (armado == 1) c.sprite("sprite193", 0, x + kAxeDx, y + kAxeDy);
    draw_self(c);
}
