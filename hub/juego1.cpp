#include "hub/juego1.h"

#include <cmath>
#include <string_view>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "hub/hub_layout.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"

namespace {

constexpr std::string_view kDebris[] = {"spr_escombro1", "spr_escombro2", "spr_escombro3", "spr_escombro4"};
constexpr int kBurstTimer = 0;
constexpr int kStepsBeforeBurst = 60;  // the shake lasts a second before the won block gives way
constexpr int kDebrisPieces = 100;
constexpr double kGrownScale = 1.1;
// The solver hands positions back in single precision; a drift below this is that echo, not a
// block leaving its column, and correcting it would wake the solver for nothing.
constexpr double kColumnSlack = 0.01;

}  // namespace

void juego1::create() {
    mix = x;
    eng::BodyDef def;
    def.fixed_rotation = true;
    def.density = 1;
    def.friction = 0.5;
    def.restitution = 0.05;
    def.linear_damping = 0;
    def.category = hub::kBlockCategory;
    def.mask = hub::kFloorCategory | hub::kBlockCategory;
    set_body(game().physics().make_body(*this, def));
    if (G(*this).juegogano > 0) set_timer(kBurstTimer, kStepsBeforeBurst);
}

void juego1::carry(double number) {
    juego = number;
    show_number();
}

bool juego1::has_mission() const { return juego >= 1 && juego <= bv::kMissions; }

std::string juego1::mission_scene() const { return "room_juego" + std::to_string(int(juego)); }

void juego1::show_number() {
    set_sprite(has_mission() ? "spr_iconos_juegos" : "spr_nojuego");
    frame = juego - 1;
}

void juego1::step() {
    if (std::abs(x - mix) > kColumnSlack) body().set_position(mix, y);
    show_number();
}

void juego1::timer(int k) {
    if (k == kBurstTimer && G(*this).juegogano == juego) burst();
}

void juego1::burst() {
    eng::Game& g = game();
    Globals& gl = G(g);
    play_sound(g, "snd_destruccion");
    kit::burst<particulaclasica>(*this, kDebrisPieces, [&g](particulaclasica& piece) {
        const double s = g.rng().range(1, 2);
        piece.xscale = piece.yscale = s;
        piece.set_sprite(&kit::pick_sprite(g, kDebris));
    });
    gl.juegogano = 0;
    gl.quecrear += 1;
    gl.ganados += 1;
    destroy();
}

void juego1::grow(bool grown) {
    xscale = yscale = grown ? kGrownScale : 1;
    // A grown block overlaps its neighbours a little; it must not vanish under them.
    depth = grown ? -1 : 0;
}

void juego1::press_on() {
    if (G(*this).juegogano != 0) return;
    play_sound(game(), "snd_click");
    grow(true);
}

void juego1::pointer_leave() { grow(false); }

void juego1::release_on() {
    const bool picked = xscale > 1;
    // Whether or not it leads anywhere, the block lets go with the finger: one left enlarged would
    // look chosen.
    grow(false);
    if (!picked || !has_mission() || G(*this).juegogano != 0) return;
    const std::string scene = mission_scene();
    // Until every mission exists, a block whose mission is not in the game stays where it is.
    if (!game().scenes().find(scene)) return;
    play_sound(game(), "snd_seleccionjuego");
    game().goto_scene(scene);
}
