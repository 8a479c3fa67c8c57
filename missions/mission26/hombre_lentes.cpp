#include "missions/mission26/hombre_lentes.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission26/columna.h"

namespace {
constexpr double kMassKg = 0.07;
// His body is his trunk and legs, narrower than the drawn box with its swinging arms: a column
// brushing his sleeve misses him.
constexpr double kBodyWidth = 32;

bool finger_down(const eng::Game& g) {
    return g.input().held && !g.input().claimed;
}
}  // namespace

void hombre_lentes::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.shapes = {eng::Shape::box(kBodyWidth, 0)};
    def.friction = 0.8;
    def.restitution = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    set_timer(0, kFirstStep);
}

void hombre_lentes::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this) && finger_down(game())) play_sound(game(), "snd_heliceavionj11");
    set_timer(0, kStepEvery);
}

void hombre_lentes::touch_hold() {
    if (!kit::play_runs(*this)) return;
    body().set_position(x + kWalk, y);
    set_sprite("spr_hombrelentes_run");
}

void hombre_lentes::touch_release() {
    set_sprite("spr_hombre_lentes_quieto");
    body().set_velocity(0, 0);
    frame = 0;
}

void hombre_lentes::step() {
    Globals& gl = G(*this);
    // The lamps show the score of the step before: the win can come while they still show nine.
    gl.puntajeparcial = gl.puntajej[26];
    gl.puntajej[26] = std::round(distance_to_point(kStartX, y) / kPointEvery);
    if (gl.puntajej[26] >= 10) kit::raise_win(gl);
    if (gl.perder == 1) anim_speed = 0;
}

void hombre_lentes::contact(eng::Instance& other) {
    if (!other.is<columna>()) return;
    Globals& gl = G(*this);
    // A man already in the doorway, or already crushed, is not crushed again.
    if (kit::decided(gl)) return;
    play_sound(game(), "snd_dolor");
    alpha = 0.5;
    kit::raise_loss(gl);
}

void hombre_lentes::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, bbox().b, {.scale = 0.7});
    draw_self(c);
}
