#include "missions/mission09/agente_spring.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission09/plataforma_j9.h"
#include "missions/mission09/puerta_exit.h"

namespace {
// With this weight the full squeeze's upward 0.7 N·s starts him at 11 units per step: under the
// scene's gravity he rises about 180 units and covers about 310 on the level. A full squeeze
// carries him past the next pillar into the lava; each pillar is reached by holding somewhere
// between 60 and 95 steps, a window of half a second or more.
constexpr double kFullLaunchUp = 11;  // units per step
constexpr double kNoLimit = 1e9;
// His shadow lies on the face of the cap under him, and shrinks and fades as he rises above it.
constexpr double kShadowDrop = 5;
constexpr double kShadowReach = 250;
constexpr kit::ShadowFade kShadowFade{.far_scale = 0.6, .near_scale = 1.1, .far_alpha = 0, .near_alpha = 1};
}  // namespace

void agente_spring::create() {
    eng::PhysicsWorld& world = game().physics();
    const double mass_kg = kPushUp * kFullySqueezed / (kFullLaunchUp * world.scale() * eng::kStepsPerSecond);
    eng::BodyDef def;
    def.mass = mass_kg;
    def.friction = 1;     // he lands where he comes down instead of skating off the edge
    def.restitution = 0;  // the spring absorbs the landing
    def.linear_damping = 0;
    def.fixed_rotation = true;
    set_body(world.make_body(*this, def));
}

bool agente_spring::rising() const {
    return body().vy() < -kStill;
}

bool agente_spring::on_ground() const {
    return !place_free(x, y + kGroundBelow);
}

void agente_spring::step() {
    Globals& gl = G(*this);
    const double vy = body().vy();
    // At the top of a jump the speed passes near 0 too: only on the ground does he stand.
    if (std::abs(vy) < kStill && on_ground()) {
        set_sprite("spr_agente_spring");
    } else if (vy < 0) {
        set_sprite("spr_ag_spr_sal");
        if (vy < -kStill) sonarcaida = 1;
    } else {
        set_sprite("spr_ag_spr_cae");
    }
    yscale = altura;
    kit::keep_score(gl, 9);
}

void agente_spring::timer(int index) {
    // A fall into the lava inside the ten steps after touching the door keeps the mission lost.
    if (index == 0 && G(*this).perder == 0) G(*this).puntajej[9] = 10;
}

void agente_spring::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<puerta_exit>()) {
        if (listoparaganar == 0) {
            set_timer(0, 10);
            listoparaganar = 1;
        }
    } else if (other.is<plataforma_j9>()) {
        gl.puntajej[9] = 2 * static_cast<plataforma_j9&>(other).puntaje;
        // The pillar he springs off still counts as touched in the step he leaves it: only a
        // landing sounds.
        if (sonarcaida == 1 && !rising()) {
            play_sound(game(), "snd_paramotor");
            sonarcaida = 0;
        }
    } else if (other.is<superficie>() && kit::play_runs(gl) && !kit::decided(gl)) {
        // Play still counts as running in the step the door wins (the freeze sum follows in madre's
        // next step): the lava met then burns nothing.
        play_sound(game(), "snd_muertej8");
        kit::burst<lava_sube>(*this, 20);
        alpha = 0;
        kit::raise_loss(gl);
    }
}

void agente_spring::touch_hold() {
    if (!kit::play_runs(*this)) return;
    // Only the ground under his spring lets him squeeze it.
    if (on_ground() && altura > kFullySqueezed) altura = std::max(kFullySqueezed, altura - kSqueezePerStep);
}

void agente_spring::touch_release() {
    if (!kit::play_runs(*this) || altura >= 1) return;
    const double strength = 1 - altura;
    body().apply_impulse(x, y, kPushRight * strength, -kPushUp * strength);
    play_sound(game(), "snd_saltoj2");
    sonarcaida = 1;
    altura = 1;
}

void agente_spring::draw(eng::Canvas& c) {
    // The top of whatever lies under his feet, if anything does before the lava.
    double ground = kNoLimit;
    auto consider = [&](const eng::Instance& surface) {
        const eng::Rect box = surface.bbox();
        if (x >= box.l && x <= box.r && box.t >= y - 1) ground = std::min(ground, box.t);
    };
    for (const plataforma_j9* p : game().all<plataforma_j9>()) consider(*p);
    for (const solido* s : game().all<solido>()) consider(*s);
    if (ground < kNoLimit) {
        kit::Shadow shadow = kit::faded({.sprite = "spr_sombra_j9", .dy = kShadowDrop}, kShadowFade,
                                        kit::nearness(ground - y, kShadowReach));
        shadow.alpha *= alpha;  // burnt, he casts none
        kit::draw_shadow(c, x, ground, shadow);
    }
    draw_self(c);
}
