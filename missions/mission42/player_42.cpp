/*
 * Ties the player to the first floor by a vertical joint, shows the jumping frame while he is more
 * than 5 units from that floor, and turns a press into an upward impulse. With no floor in the
 * scene he gets neither joint nor frame change.
 */
#include "missions/mission42/player_42.h"

#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/play_state.h"

void player_42::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.friction = 0.2;
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
    // The first floor placed is the one he stands on: the rail runs up from it.
    if (solido* floor = game().first<solido>()) {
        eng::PrismaticDef rail;
        rail.ax = x;
        rail.ay = y;
        rail.axis_x = 0;
        rail.axis_y = -100;
        // Keeps the floor solid to him although the joint links the two bodies.
        rail.collide_connected = true;
        game().physics().prismatic(floor->body(), body(), rail);
        juntasolido = 1;
    }
}

void player_42::step() {
    if (const solido* floor = game().first<solido>()) frame = distance_to(*floor) > kInTheAir ? 1 : 0;
}

void player_42::touch_press() {
    if (!kit::play_runs(*this)) return;
    // One unit lower must be blocked, so a press in mid-air does nothing. Up is negative y, and 5
    // N·s on 0.52 kg adds about 9.6 m/s.
    if (!place_free(x, y + 1)) body().apply_impulse(x, y, 0, -kJump);
}
