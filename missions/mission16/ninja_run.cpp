#include "missions/mission16/ninja_run.h"

#include <algorithm>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission16/lanza.h"
#include "missions/mission16/puerta_cast.h"

namespace {
// Light enough that the throw (1, -2) N·s tosses him about 150 units up and 300 on, over some
// seventy steps of the scene's gravity; he lands tilted and topples.
constexpr double kMassKg = 0.04;
// His body is narrower than his drawn box: a spear brushing his sleeve misses.
constexpr double kBodyWidth = 34, kBodyHeight = 100;
// He stands on the floor; a wall ahead is met this far above it, so the floor itself never blocks.
constexpr double kFootClearance = 4;
constexpr kit::SpriteSet kBlood = kit::SpriteSet(kit::sprites::sangre).first(2);
// The shadow lies on the floor under him and fades as he is thrown up.
constexpr double kShadowReach = 220;
constexpr kit::ShadowFade kShadowFade{.far_scale = 0.5, .near_scale = 1.2, .far_alpha = 0, .near_alpha = 0.8};
}  // namespace

void ninja_run::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.shapes = {eng::Shape::box(kBodyWidth, kBodyHeight)};
    def.friction = 0.8;
    def.restitution = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void ninja_run::run_on() {
    // Moved by position, he would sink into the wall past the door and come out beyond it: he goes
    // only as far as the wall lets him.
    double stride = kRunStep;
    while (stride > 0 && !place_free(x + stride, y - kFootClearance)) stride -= 1;
    if (stride > 0) body().set_position(x + stride, y);
}

void ninja_run::bleed(int drops) {
    kit::burst<gotaagua_42>(
        *this, drops, [](gotaagua_42& drop) { drop.set_sprite(&kit::pick_sprite(drop.game(), kBlood)); });
}

void ninja_run::follow_touch() {
    const eng::InputState& in = game().input();
    if (in.claimed) return;
    if (in.pressed) corre = kStanding;
    if (in.released) corre = kRunning;
}

void ninja_run::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        if (corre == kRunning) {
            run_on();
            set_sprite("spr_ninja");
            anim_speed = kRunAnim;
            body().set_fixed_rotation(true);
        } else if (corre == kStanding) {
            set_sprite("spr_ninjastop");
            anim_speed = 0;
            body().set_velocity(0, 0);
        } else if (corre == kStruck) {
            play_sound(game(), "snd_dolor");
            set_sprite("spr_ninja_sangre");
            body().apply_impulse(x, y, kThrowX, kThrowY);
            body().apply_torque(kSpin);
            body().set_fixed_rotation(false);
            set_timer(0, kStepsToLoss);
            inactivo = 1;
            bleed(kBloodDrops);
            corre = kDying;
        } else if (corre == kDying) {
            bleed(1);
        }
        if (inactivo == 0 && muerto == 0) follow_touch();
    } else {
        anim_speed = 0;
    }
    gl.puntajeparcial = gl.puntajej[16];
}

void ninja_run::timer(int index) {
    if (index == 0) kit::raise_loss(G(*this));
}

void ninja_run::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<puerta_cast>()) {
        if (other.shown_frame() == puerta_cast::kOpen && corre == kRunning && gl.puntajej[16] >= 10) {
            kit::raise_win(gl);
            destroy();
        }
    } else if (other.is<lanza>()) {
        if (corre == kStanding || corre == kRunning) {
            other.destroy();
            muerto = 1;
            corre = kStruck;
        }
    }
}

void ninja_run::touch_press() {
    if (kit::play_runs(*this)) inactivo = 0;
}

void ninja_run::draw(eng::Canvas& c) {
    double floor_top = 1e9;
    for (const solido* s : game().all<solido>()) {
        const eng::Rect box = s->bbox();
        if (x >= box.l && x <= box.r && box.t >= bbox().b - 1) floor_top = std::min(floor_top, box.t);
    }
    if (floor_top < 1e9)
        kit::draw_shadow(
            c, x, floor_top,
            kit::faded({.dy = 2}, kShadowFade, kit::nearness(floor_top - bbox().b, kShadowReach)));
    draw_self(c);
}
