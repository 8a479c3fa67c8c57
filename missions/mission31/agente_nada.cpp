#include "missions/mission31/agente_nada.h"

#include <cmath>
#include <string_view>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "missions/mission31/oval_body.h"
#include "missions/mission31/pez31.h"
#include "missions/mission31/submarine.h"

namespace {
constexpr double kBodyOfBox = 0.85;
constexpr double kScoreStep = 100;  // units of distance per lamp
constexpr int kMission = 31;

constexpr double kFirstFish = 30;
constexpr double kFishEvery[] = {30, 60};
constexpr double kBubbleSpread = 15;
constexpr double kBubbleScale[] = {0.1, 1};
constexpr double kSway = 2;  // units the water's backdrop sways in a step

constexpr double kTintScaleX = 40, kTintScaleY = 25, kTintAlpha = 0.5;
}  // namespace

void agente_nada::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kWaterDrag;
    def.fixed_rotation = true;
    def.friction = 0;
    def.restitution = 0;
    // He floats still until the first kick: holding his vertical speed at 0 alone would let a
    // step's worth of gravity through every step, and he would creep down.
    def.gravity_scale = 0;
    def.shapes = {oval_within_box(*this, kBodyOfBox)};
    set_body(game().physics().make_body(*this, def));
    set_timer(kFishTimer, kFirstFish);
}

void agente_nada::timer(int index) {
    if (index != kFishTimer) return;
    if (kit::play_runs(*this)) send_fish();
    set_timer(kFishTimer, game().rng().range(kFishEvery[0], kFishEvery[1]));
}

// The place is tested at one drawn height and the fish put at another, as the game always had it:
// only a fish still at the mouth of the stream can hold the next one back.
void agente_nada::send_fish() {
    eng::Random& rng = game().rng();
    const double tested = rng.range(kFishTop, kFishBottom);
    if (!place_free(kFishX, tested)) return;
    const double height = rng.range(kFishTop, kFishBottom);
    switch (rng.irange(1, 5)) {
        case 1:
            game().create<pez31_1>(kFishX, height);
            break;
        case 2:
            game().create<pez31_2>(kFishX, height);
            break;
        case 3:
            game().create<pez31_3>(kFishX, height);
            break;
        case 4:
            game().create<pez31_4>(kFishX, height);
            break;
        default:
            game().create<pez31_5>(kFishX, height);
            break;
    }
}

void agente_nada::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        game().backgrounds[0].x += game().rng().choose({-kSway, kSway});
        const double vy = body().vy();
        set_sprite(vy < kRising    ? "spr_agente_nada_up"
                   : vy > kSinking ? "spr_agente_nada_dw"
                                   : "spr_agente_nada");
        anim_speed = kind().defaults.anim_speed;
        if (game().rng().irange(1, 4) == 1) bubble();
        if (const submarine* goal = game().first<submarine>())
            gl.puntajej[kMission] = 10 - std::ceil(distance_to_point(goal->x, goal->y) / kScoreStep);
    } else {
        anim_speed = 0;
    }
    kit::keep_score(gl, kMission);
    if (activo == 0 || !kit::play_runs(gl)) body().set_velocity(body().vx(), 0);
}

void agente_nada::bubble() {
    eng::Random& rng = game().rng();
    const double bx = rng.range(x - kBubbleSpread, x + kBubbleSpread);
    const double by = rng.range(y - kBubbleSpread, y + kBubbleSpread);
    particula_sube* b = game().create<particula_sube>(bx, by);
    b->set_sprite("spr_burbuja");
    b->xscale = b->yscale = rng.range(kBubbleScale[0], kBubbleScale[1]);
}

void agente_nada::contact(eng::Instance& other) {
    if (other.is<pez31_1>() || other.is<superficie>()) caught();
}

void agente_nada::caught() {
    Globals& gl = G(*this);
    // A fish and the seabed in one step, or a bite in the step he reached the hatch, end it once.
    if (!kit::play_runs(gl) || kit::decided(gl)) return;
    play_sound(game(), "snd_muertej8");
    kit::raise_loss(gl);
}

void agente_nada::touch_press() {
    if (!kit::play_runs(*this)) return;
    activo = 1;
    body().set_gravity_scale(1);
    body().apply_impulse(x, y, kKickX, kKickY);
    play_sound(game(), "snd_splash");
}

void agente_nada::draw(eng::Canvas& c) {
    draw_self(c);
    c.sprite("spr_agua32", 0, 640, 360, kTintScaleX, kTintScaleY, 0, eng::kWhite, kTintAlpha);
}
