#include "missions/mission35/moai.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "kit/play_state.h"
#include "missions/mission35/plataforma_j2.h"
#include "missions/mission35/proyectil1.h"

namespace {
constexpr eng::Color kStoneFlash{0x80, 0x80, 0x80};
}

void moai::create() {
    eng::BodyDef def;
    // It rides its raft by position: an axe knocks on it without moving it.
    def.type = eng::BodyDef::Type::Kinematic;
    set_body(game().physics().make_body(*this, def));
}

void moai::step() {
    Globals& gl = G(*this);
    if (const plataforma2j2* raft = game().first<plataforma2j2>()) body().set_position(raft->x, y);
    dano = gl.puntajej[35] / 10;
    if (!kit::play_runs(gl) || muerto != 0 || gl.puntajej[35] < 10) return;
    kit::burst<particulaclasica>(*this, 50, [](particulaclasica& p) {
        p.set_sprite(&kit::pick_sprite(p.game(), kit::sprites::piedras));
        p.xscale = p.yscale = p.game().rng().range(1, 2);
    });
    play_sound(game(), "snd_destruccion");
    set_timer(1, kWinAfter);
    muerto = 1;
    // Shattered, it is no longer there to be hit: an axe flying on scores nothing more.
    body().set_active(false);
}

void moai::contact(eng::Instance& other) {
    if (!other.is<proyectil1>()) return;
    G(*this).puntajej[35] += kPerHit;
    tint = kStoneFlash;
    set_timer(0, kFlashSteps);
}

void moai::timer(int index) {
    if (index == 0) tint = eng::kWhite;
    // A bomb or the axe's return in the half second after the shattering has lost it already.
    if (index == 1) kit::raise_win(G(*this));
}

void moai::draw(eng::Canvas& c) {
    if (muerto != 0) return;
    draw_self(c);
    c.sprite(*sprite, 1, x, y, xscale, yscale, angle, eng::kWhite, dano);
}
