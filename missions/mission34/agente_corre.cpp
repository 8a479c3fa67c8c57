#include "missions/mission34/agente_corre.h"

#include <algorithm>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission34/ejemplo_tren.h"

namespace {
// With this weight the jump's 0.25 N·s starts him up at 12 units per step: under the scene's
// gravity he is some 34 steps in the air and rises about 100 units, long enough to clear the gap
// between two wagons (under 20 steps at the train's speed) if he leaves the roof in time.
constexpr double kLaunchUp = 12;  // units per step
// His shadow lies on the roof under him and fades as he rises.
constexpr double kShadowReach = 160;
constexpr kit::ShadowFade kShadowFade{.far_scale = 0.5, .near_scale = 1, .far_alpha = 0, .near_alpha = 0.8};
}  // namespace

void agente_corre::create() {
    eng::PhysicsWorld& world = game().physics();
    eng::BodyDef def;
    def.mass = -kJumpY / (kLaunchUp * world.scale() * eng::kStepsPerSecond);
    // Nothing holds him but his own step: a roof with any grip would carry him off with the train.
    def.friction = 0;
    def.restitution = 0;
    def.linear_damping = 0;
    def.fixed_rotation = true;
    def.active = false;
    set_body(world.make_body(*this, def));
    set_timer(0, kFirstStep);
}

void agente_corre::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        const double vy = body().vy();
        if (vy < -kStill) {
            set_sprite("spr_agente_salta");
        } else if (vy > kStill) {
            set_sprite("spr_agente_cae");
        } else {
            set_sprite("spr_agente_corre");
            anim_speed = kind().defaults.anim_speed;
        }
        body().set_active(true);
        // He stays where he is sideways; only a wagon's side, met in the gap, shoves him along.
        body().set_velocity(0, vy);
        body().apply_force(x, y, 0, kExtraWeight);
    } else {
        anim_speed = 0;
    }
    kit::keep_score(gl, 34);
}

void agente_corre::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this) && !place_free(x, y + kStepReach)) play_sound(game(), "snd_heliceavionj11");
    set_timer(0, kStepEvery);
}

void agente_corre::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    // The rest of the step in which he landed on the tenth wagon still counts as play: ground met
    // then loses nothing.
    if (!other.is<solido>() || kit::decided(gl)) return;
    alpha = kDownAlpha;
    play_sound(game(), "snd_muertej8");
    kit::raise_loss(gl);
}

void agente_corre::touch_press() {
    if (!kit::play_runs(*this) || place_free(x, y + kJumpReach)) return;
    play_sound(game(), "snd_saltar");
    body().apply_impulse(x, y, 0, kJumpY);
}

void agente_corre::draw(eng::Canvas& c) {
    // The roof under his feet, if a wagon is under him.
    const eng::Rect me = bbox();
    for (const ejemplo_tren* wagon : game().all<ejemplo_tren>()) {
        const eng::Rect roof = wagon->bbox();
        if (x < roof.l || x > roof.r || roof.t < me.b - 1) continue;
        kit::Shadow shadow = kit::faded({}, kShadowFade, kit::nearness(roof.t - me.b, kShadowReach));
        shadow.alpha *= alpha;
        kit::draw_shadow(c, x, roof.t, shadow);
        break;
    }
    draw_self(c);
}
