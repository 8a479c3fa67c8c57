/*
 * Flies a ship leftwards at a random speed and settles what a shot does to it. The colour is drawn
 * once in create() and kept only as the sprite, which red() reads back to choose between penalty
 * and point. A hit uses up both the shot and the ship.
 */
#include "missions/mission15/martian.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/sprites.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/play_state.h"
#include "missions/mission15/martian_layers_j15.h"
#include "missions/mission15/tirorojo.h"

namespace {
// These names double as the colour flag: red() compares the current sprite with the first, so any
// third sprite would count as blue.
constexpr std::string_view kRedShip = "spr_martian", kBlueShip = "spr_martian2";
}

void martian::create() {
    eng::Random& rng = game().rng();
    velocidad = rng.range(15, 20);
    set_sprite(rng.irange(0, 1) == 0 ? kRedShip : kBlueShip);
    pick_anim_speed();
    eng::BodyDef def;
    // Dynamic without gravity and a sensor: it is moved by setting its place and only meets shots.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.sensor = true;
    def.category = martian_layers_j15::kShip;
    def.mask = martian_layers_j15::kShot;
    set_body(game().physics().make_body(*this, def));
}

bool martian::red() const {
    return sprite->name == kRedShip;
}

void martian::pick_anim_speed() {
    anim_speed = game().rng().choose({0.21, 0.22, 0.23});
}

void martian::step() {
    // In a freeze the ship stands still with its animation stopped; the pick below starts it again
    // on the first step of play.
    if (!kit::play_runs(*this)) {
        anim_speed = 0;
        return;
    }
    pick_anim_speed();
    body().set_position(x - velocidad, y);
    if (x < kGoneLeftOf) destroy();
}

void martian::contact(eng::Instance& other) {
    if (!other.is<tirorojo>()) return;
    Globals& gl = G(*this);
    if (red()) {
        // The score never drops below zero here: a red hit at 0 leaves it at 0, at 3 it makes 2.
        if (gl.puntajej[15] > 0) gl.puntajej[15] -= 1;
        play_sound(game(), "snd_error");
    } else {
        gl.puntajej[15] += 1;
        play_sound(game(), "snd_martiancorrecto");
    }
    // Removing the shot also frees the gunner to fire again, as he may have only one in the air.
    other.destroy();
    // Has to be read while the ship still wears its own sprite, as that is the only record of its
    // colour.
    const std::string_view debris = red() ? "spr_part_roja" : "spr_part_azul";
    kit::burst<particulaclasica>(*this, kBurst, [debris](particulaclasica& p) { p.set_sprite(debris); });
    play_sound(game(), "snd_enelblancoj2");
    destroy();
}
