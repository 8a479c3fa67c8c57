#include "missions/mission09/agente_spring.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/effect_helpers.h"
#include "kit/plain_effects.h"
#include "missions/mission09/plataforma_j9.h"
#include "missions/mission09/puerta_exit.h"

namespace {
// With this weight the full squeeze's upward 0.7 N·s starts him at 11 units per step: under the
// scene's gravity he rises about 180 units and covers about 310 on the level. A full squeeze
// carries him past the next pillar into the lava; each pillar is reached by holding somewhere
// between 60 and 95 steps, a window of half a second or more.
constexpr double kFullLaunchUp = 11;  // units per step
constexpr double kNoLimit = 1e9;
// His shadow fades as he rises above what he would land on.
constexpr double kShadowFade = 250;
constexpr double kShadowAlpha = 1;
// It lies on the face of the pillar's cap, just under its top edge.
constexpr double kShadowDrop = 5;

// Play still counts as running in the step a flag rises (the freeze sum follows in madre's next
// step): nothing may lose a mission that has just been won, or the other way round.
bool play_runs(const Globals& gl) {
    return gl.algo == 0 && gl.ganar == 0 && gl.perder == 0;
}
}  // namespace

void agente_spring::create() {
    set_sprite("spr_agente_spring");
    anim_speed = 0;
    eng::PhysicsWorld& world = game().physics();
    const eng::Rect box = bbox();
    const double area_m2 = box.width() * world.scale() * box.height() * world.scale();
    const double mass_kg = kPushUp * kFullySqueezed / (kFullLaunchUp * world.scale() * eng::kStepsPerSecond);
    eng::BodyDef def;
    def.density = mass_kg / area_m2;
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
    gl.puntajeparcial = gl.puntajej[9];
    if (gl.puntajej[9] >= 10) gl.ganar = 1;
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
    } else if (other.is<superficie>() && play_runs(gl)) {
        play_sound(game(), "snd_muertej8");
        kit::burst<lava_sube>(*this, 20);
        alpha = 0;
        gl.perder = 1;
    }
}

void agente_spring::touch_hold() {
    if (G(*this).algo != 0) return;
    // Only the ground under his spring lets him squeeze it.
    if (on_ground() && altura > kFullySqueezed) altura = std::max(kFullySqueezed, altura - kSqueezePerStep);
}

void agente_spring::touch_release() {
    if (G(*this).algo != 0 || altura >= 1) return;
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
    if (ground < kNoLimit && alpha > 0) {
        const double fade = std::clamp(1 - (ground - y) / kShadowFade, 0.0, 1.0);
        c.sprite("spr_sombraj1j1", 0, x, ground + kShadowDrop, 0.6 + 0.5 * fade, 0.3, 0, eng::kWhite,
                 kShadowAlpha * fade * alpha);
    }
    draw_self(c);
}
