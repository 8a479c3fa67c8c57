#include "missions/mission29/insecto_volador.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "assets/palette.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "engine/types.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission29/jugador1j5_new_new.h"
#include "missions/mission29/lengua.h"

namespace {
constexpr std::string_view kLooks[] = {"spr_mosca_j29", "spr_abeja_j29", "spr_libelula_j29"};
constexpr double kStrandInk = 9, kStrand = 5;
}  // namespace

void insecto_volador::create() {
    set_sprite(game().rng().choose(std::span<const std::string_view>(kLooks)));
    xscale = heading_;
    eng::BodyDef def;
    // Moved by setting its place; dynamic, since only a dynamic body meets the still tongue.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.sensor = true;
    def.category = insect_layers_j29::kInsect;
    def.mask = insect_layers_j29::kTongue;
    set_body(game().physics().make_body(*this, def));
}

// Flying, pulled in and eaten happen only while play runs: under the pause, or once the clock has
// lost the mission, a pulled insect must not score, nor a score win a mission already lost.
void insecto_volador::step() {
    const bool runs = kit::play_runs(*this);
    anim_speed = runs ? kind().defaults.anim_speed : 0;
    if (!runs) return;
    if (pegada == 0)
        body().set_position(x + heading_ * velocidad, y);
    else
        pull_in();
}

// The last pull ends on the mouth: a full 32-unit pull from close by would swing the insect past
// it and back for ever, never within reach.
void insecto_volador::pull_in() {
    const auto* frog = game().first<jugador1j5_new_new>();
    if (!frog) return;
    if (distance_to_point(frog->x, frog->y) > kEatenWithin) {
        const double d = eng::point_distance(x, y, frog->x, frog->y);
        const double k = std::min(kPull, d) / d;
        body().set_position(x + (frog->x - x) * k, y + (frog->y - y) * k);
        return;
    }
    Globals& gl = G(*this);
    gl.puntajej[29] += 1;
    // The tenth catch wins now, before a clock ticking to zero early in the next step can lose it.
    kit::keep_score(gl, 29);
    destroy();
}

void insecto_volador::contact(eng::Instance& other) {
    if (!other.is<lengua>() || pegada == 1) return;
    pegada = 1;
    if (sone == 0) {
        play_sound(game(), "snd_eat");
        sone = 1;
    }
}

// It comes in from beyond one side, wholly outside the scene: it goes only once it is past the
// other side, never to return.
void insecto_volador::outside_scene() {
    if (pegada == 1) return;
    const eng::Rect box = bbox();
    if ((heading_ > 0 && box.l >= game().scene_width()) || (heading_ < 0 && box.r <= 0)) destroy();
}

void insecto_volador::draw(eng::Canvas& c) {
    const auto* frog = game().first<jugador1j5_new_new>();
    if (pegada == 1 && frog) {
        // Still held by the tip of the tongue all the way in, once the tongue itself is gone too.
        c.line(frog->x, frog->y, x, y, kStrandInk, palette::ink);
        c.line(frog->x, frog->y, x, y, kStrand, palette::pink);
    }
    draw_self(c);
}
