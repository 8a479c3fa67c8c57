#include "missions/mission14/hombrecito.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/play_state.h"
#include "missions/mission14/near_ground.h"
#include "missions/mission14/tablaj11.h"

namespace {
// Light enough that two of them hanging on the board still let the craft climb; he stands upright
// and keeps his footing on the sand until the board takes him.
constexpr double kMassKg = 0.2;
constexpr double kFooting = 1;
}  // namespace

void hombrecito::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.friction = kFooting;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void hombrecito::step() {
    mission14::scale_by_ground(*this, distancia);
    const bool runs = kit::play_runs(*this);
    if (joint == 1) {
        anim_speed = 0;
        frame = kHangingFrame;
    } else {
        anim_speed = runs ? kind().defaults.anim_speed : 0;
        // The waving loops over its own frames and never shows the hanging one.
        frame = std::fmod(frame, kWavingFrames);
    }
    visible = runs;
}

void hombrecito::contact(eng::Instance& other) {
    if (joint != 0 || !other.is<tablaj11>()) return;
    // He takes hold of the board's underside, hands up, wherever it brushed him, and from then on
    // he is carried through whatever he passes: snagged on the sand or on a man still waiting, he
    // would hold the copter back like an anchor.
    body().set_position(x, other.bbox().b + kHandsBelowOrigin * yscale);
    body().set_sensor(true);
    eng::RevoluteDef hold;
    hold.ax = x;
    hold.ay = y;
    // He cannot turn against the board: he hangs as he grabbed it.
    hold.limit = true;
    hold.lower = 0;
    hold.upper = 0;
    hold.collide_connected = false;
    game().physics().revolute(other.body(), body(), hold);
    play_sound(game(), "snd_yeah");
    joint = 1;
}

void hombrecito::outside_scene() {
    G(*this).puntajej[14] += 1;
    play_sound(game(), "snd_rescate1");
    destroy();
}
