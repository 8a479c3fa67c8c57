#include "missions/mission22/armaduraj22.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission22/cohete_22.h"

namespace {
constexpr const char* kOnGuard = "spr_armadura_espera";
constexpr const char* kStriking = "spr_armadura_ataca";
constexpr const char* kFallen = "spr_armadura_muerta";
}  // namespace

void armaduraj22::create() {
    // He stands his ground: a rocket stops at his armour instead of shoving him along.
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    set_body(game().physics().make_body(*this, def));
}

void armaduraj22::step() {
    kit::keep_score(G(*this), 22);
}

void armaduraj22::touch_press() {
    // A fallen knight swings no more: the freeze his fall raises lasts one step, and the loss only
    // comes later, so without this he could still strike, and even win, in between.
    if (!kit::play_runs(*this) || perdi == 1 || puedoatacar != 1) return;
    strike();
}

void armaduraj22::strike() {
    Globals& gl = G(*this);
    play_sound(game(), "snd_lanzarj2");
    set_sprite(kStriking);
    frame = 0;
    anim_speed = kAnimSpeed;
    const cohete_22* rocket = game().first<cohete_22>();
    if (rocket) {
        const double gap = distance_to(*rocket);
        if (gap > kReachNear && gap < kReachFar) {
            for (cohete_22* r : game().all<cohete_22>()) r->destroy();
            gl.puntajej[22] += 1;
            play_sound(game(), "snd_recarga1j2");
        }
    }
    puedoatacar = 0;
}

void armaduraj22::animation_end() {
    if (sprite->name != kStriking) return;
    // He holds the swing's last pose while he recovers.
    anim_speed = 0;
    frame = sprite->frames() - 1;
    puedoatacar = 0;
    set_timer(0, kRecoverySteps);
}

void armaduraj22::timer(int index) {
    if (index == 0) {
        // A knight who fell while recovering stays down.
        if (perdi == 1) return;
        puedoatacar = 1;
        set_sprite(kOnGuard);
        anim_speed = kAnimSpeed;
    } else if (index == 1) {
        kit::raise_loss(G(*this));
    }
}

void armaduraj22::contact(eng::Instance& other) {
    if (!other.is<cohete_22>() || perdi != 0) return;
    G(*this).algo = kHitFreeze;
    set_sprite(kFallen);
    frame = 0;
    set_timer(1, kStepsToLoss);
    perdi = 1;
}
