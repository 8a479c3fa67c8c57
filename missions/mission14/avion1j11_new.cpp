#include "missions/mission14/avion1j11_new.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/sprites.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/propeller.h"
#include "kit/rope_load.h"
#include "missions/mission14/hombrecito.h"
#include "missions/mission14/near_ground.h"
#include "missions/mission14/tablaj11.h"

namespace {
// Tuned with the scene's gravity of 10 m/s²: a held finger lifts the copter within a quarter of a
// second and gets it up to about 8 units a step across in a second and a half; released, it keeps
// that speed for a long glide down. Flown in short holds it skims the island at close to that
// speed, so a pass across the screen takes some three seconds.
constexpr double kMassKg = 1;
constexpr double kAirDrag = 0.2;
}  // namespace

void avion1j11_new::create() {
    // The rotor is loud beside the waves; this lasting volume carries on into every later mission
    // that plays the same sound.
    game().sounds().set_volume("snd_heliceavionj11", kPropellerVolume);
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kAirDrag;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    tabla = kit::hang_on_rope<tablaj11>(*this).id();
    set_timer(kit::kPropellerTimer, kit::kPropellerFirst);
}

void avion1j11_new::timer(int index) {
    if (index == kit::kPropellerTimer) kit::propeller_drone(*this, velocidadmotor);
}

void avion1j11_new::step() {
    mission14::scale_by_ground(*this, distancia);
    kit::propeller_push(*this, avanzando);
    anim_speed = kind().defaults.anim_speed + std::hypot(body().vx(), body().vy()) / 5;
    velocidadmotor = kit::propeller_period(avanzando);
    body().set_rotation(0);

    if (kit::play_runs(*this)) bring_castaway();
    keep_in_sky();
    kit::keep_score(G(*this), 14);
}

void avion1j11_new::bring_castaway() {
    eng::Random& rng = game().rng();
    const double spot_x = rng.range(kSpotLeft, kSpotRight);
    if (game().count(game().kinds().of<hombrecito>()) >= kMostCastaways) return;
    // Tested with the castaway's own box before he exists, so a newcomer never lands on another.
    const eng::Sprite& figure = game().sprites().get(game().kinds().of<hombrecito>().defaults.sprite);
    const eng::Rect spot{spot_x - figure.xorigin + figure.box.l, kSpotY - figure.yorigin + figure.box.t,
                         spot_x - figure.xorigin + figure.box.r, kSpotY - figure.yorigin + figure.box.b};
    if (game().rect_free(spot)) game().create<hombrecito>(spot_x, kSpotY);
}

void avion1j11_new::keep_in_sky() {
    // Past the right edge it comes round from the left, board and hangers moved with it, or the
    // rope and their joints would drag them across the whole screen.
    const double shift = x > kWrapBeyond ? -kWrapBy : 0;
    // Never lower than the floor, even if it wraps low, or a craft that sank out of the scene
    // would never come back. It lands there, as on a cushion of air, so a push lifts it at once.
    const bool floored = y >= kFloor;
    if (shift == 0 && !floored) return;
    body().set_position(x + shift, std::min(y, kFloor));
    if (floored && body().vy() > 0) body().set_velocity(body().vx(), 0);
    if (shift == 0) return;
    if (eng::Instance* board = game().find_id(tabla)) board->body().set_position(board->x + shift, board->y);
    for (eng::Instance* man : game().all(game().kinds().of<hombrecito>()))
        if (static_cast<hombrecito*>(man)->joint == 1) man->body().set_position(man->x + shift, man->y);
}

void avion1j11_new::touch_hold() {
    if (!kit::play_runs(*this)) return;
    avanzando = 1;
    if (body().vx() > kHoldTurnMinSpeed && body().rotation() > kHoldTurnMaxRise)
        body().set_rotation(body().rotation() - kHoldTurn);
}

void avion1j11_new::touch_release() {
    // Whatever the freeze: a finger lifted while an overlay was up must not leave the rotor
    // pushing once play resumes.
    avanzando = 0;
}

void avion1j11_new::draw(eng::Canvas& c) {
    draw_self(c);
    if (const eng::Instance* board = game().find_id(tabla)) kit::draw_rope(c, *this, *board);
}
