#include "missions/mission02/troncoj2.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "missions/mission02/lenador.h"
#include "missions/mission02/sensores_j2.h"
#include "missions/mission02/suelo_j2.h"

void troncoj2::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    def.density = 1;
    // Grippy enough to roll down the hill rather than slide, and undamped so that it keeps its speed
    // along the flat: a log that stopped short would leave the mission hanging. It lands with a thud,
    // not a bounce.
    def.friction = 0.8;
    def.restitution = 0;
    def.linear_damping = 0;
    def.angular_damping = 0;
    set_body(game().physics().make_body(*this, def));
}

void troncoj2::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<suelo_j2>()) {
        if (sone == 0) play_sound(game(), "snd_click");
        sone = 1;
    } else if (other.is<sensor_puntaje_j2>()) {
        if (sonecoin == 0) play_sound(game(), "snd_coin");
        sonecoin = 1;
        if (sume == 0) gl.puntajej[2] += 1;
        sume = 1;
    } else if (other.is<sensor_fin_j2>()) {
        destroy();
    } else if (other.is<lenador>()) {
        hit_lumberjack();
    }
}

void troncoj2::hit_lumberjack() {
    play_sound(game(), "snd_tocolenador");
    const kit::SpriteSet chips = kit::SpriteSet(kit::sprites::astillas).first(2);
    kit::burst<particulas>(*this, 30,
                           [&](particulas& chip) { chip.set_sprite(&kit::pick_sprite(game(), chips)); });
    kit::raise_loss(G(*this));
    destroy();
}
