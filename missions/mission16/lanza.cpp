#include "missions/mission16/lanza.h"

#include <algorithm>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"
#include "missions/mission16/ninja_run.h"

void lanza::create() {
    // A sensor that the game lifts by position: it must pass the ninja, not shove him, and meet
    // him only through its shaft.
    eng::BodyDef def;
    def.sensor = true;
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.shapes = {eng::Shape::box(kShaftWidth, kShaftLength, 0, kShaftLength / 2)};
    set_body(game().physics().make_body(*this, def));
}

void lanza::step() {
    if (subir == 1) {
        body().set_position(x, y - kRise);
        if (sone == 0) {
            play_sound(game(), "snd_lanzarj2");
            sone = 1;
        }
    }
    const ninja_run* ninja = game().first<ninja_run>();
    if (!ninja) return;
    const double d = distance_to(*ninja);
    if (d > 0 && d <= kReach) subir = 1;
}

void lanza::contact(eng::Instance& other) {
    if (!other.is<ninja_run>()) return;
    if (subir == 1 && static_cast<ninja_run&>(other).corre == ninja_run::kStruck) destroy();
}

void lanza::outside_scene() {
    Globals& gl = G(*this);
    const ninja_run* ninja = game().first<ninja_run>();
    if (ninja && ninja->corre != ninja_run::kStruck && ninja->corre != ninja_run::kDying) {
        gl.puntajej[16] += 1;
        play_sound(game(), "snd_coin");
    }
    destroy();
}

void lanza::draw(eng::Canvas& c) {
    // The trap's mouth stays in the ground; of the spear only what has come out of it shows.
    c.sprite("spr_lanza_boca", 0, xstart, ystart);
    const double out = std::min(ystart - y, double(sprite->height));
    if (out <= 0) return;
    c.sprite_part(*sprite, 0, 0, 0, sprite->width, out, x - sprite->xorigin, y - sprite->yorigin);
}
