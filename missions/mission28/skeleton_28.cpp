#include "missions/mission28/skeleton_28.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/animated_effects.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission28/bomba_j28.h"
#include "missions/mission28/level_walls.h"
#include "missions/mission28/puerta_gana28.h"
#include "missions/mission28/sensor_transportacion.h"

namespace {
// Wider than the gap the cracked block leaves in the upper floor and than the pit it falls into,
// so the skeleton always walks across them; the feet are bevelled so it slides over the seams of
// the floor instead of catching on them.
constexpr double kHalfWidth = 28, kHeight = 96, kBevel = 3;
}  // namespace

void skeleton_28::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::polygon({{-kHalfWidth, -kHeight},
                                       {kHalfWidth, -kHeight},
                                       {kHalfWidth, -kBevel},
                                       {kHalfWidth - kBevel, 0},
                                       {-kHalfWidth + kBevel, 0},
                                       {-kHalfWidth, -kBevel}})};
    def.friction = 0;  // it is walked by position: the floor must not hold it back
    def.restitution = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    set_timer(0, kFirstFootstep);
}

bool skeleton_28::on_ground() const {
    return !place_free(x, y + kGroundBelow);
}

void skeleton_28::step() {
    Globals& gl = G(*this);
    const bool runs = kit::play_runs(gl);
    if (runs) {
        body().set_position(x + (sentido == kRight ? kWalk : -kWalk), y);
        // The walk is the position's; a wall the solver pushed it out of leaves no sideways drift.
        body().set_velocity(0, body().vy());
        xscale = sentido == kRight ? 1 : -1;
    }
    anim_speed = runs && on_ground() ? kWalkAnim : 0;
    transportacion = game().at_point(game().kinds().of<sensor_transportacion>(), x, y) ? 1 : 0;
    gl.puntajeparcial = gl.puntajej[28];
}

void skeleton_28::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this) && on_ground()) play_sound(game(), "snd_tap");
    set_timer(0, kFootstepEvery);
}

void skeleton_28::walk_away_from(const eng::Instance& wall) {
    // Contacts come in every step of a touch: flipping in each of them would turn the skeleton back
    // into the wall it has just left and hold it there. Away from the wall it goes, once or often.
    const eng::Rect box = wall.bbox();
    sentido = (box.l + box.r) / 2 > x ? kLeft : kRight;
}

void skeleton_28::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<pinchos_j28>()) {
        if (!kit::play_runs(gl)) return;
        play_sound(game(), "snd_balacactus");
        alpha = 0.5;
        kit::raise_loss(gl);
    } else if (other.is<pared_gira_j28>()) {
        walk_away_from(other);
    } else if (other.is<pared_izquierda_j28>()) {
        sentido = kLeft;
    } else if (other.is<bomba_j28>()) {
        game().create<humo_mesa>(x, y);
        kit::raise_loss(gl);
        destroy();
    } else if (other.is<puerta_gana28>()) {
        if (other.shown_frame() == puerta_gana28::kOpen) gl.puntajej[28] = 10;
        kit::keep_score(gl, 28);
    }
}

void skeleton_28::touch_press() {
    if (!kit::play_runs(*this) || transportacion != 1) return;
    // Exactly between the floors it stands on neither, and goes nowhere.
    if (y > kFloorDivide) {
        play_sound(game(), "snd_sube");
        body().set_position(x, y - kTeleport);
    } else if (y < kFloorDivide) {
        play_sound(game(), "snd_baja");
        body().set_position(x, y + kTeleport);
    }
}

void skeleton_28::draw(eng::Canvas& c) {
    // It only ever stands on a floor: the shadow lies at its feet, as faded as the skeleton.
    kit::draw_shadow(c, x, y, {.dy = -4, .scale = 0.9, .alpha = 0.7 * alpha});
    draw_self(c);
}
