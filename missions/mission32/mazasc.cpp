/*
 * Throws the mace as it is created: the chain is hung first, then the impulse is taken from the
 * warrior's charge. Wall contacts, its own and those its links pass on, end in knock, which counts
 * them at intervals; step reads that count and breaks the mace. However the mace ends, removal
 * takes the links and the copy with it.
 */
#include "missions/mission32/mazasc.h"

#include <string_view>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/types.h"
#include "kit/armed_copy.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"
#include "kit/plain_effects.h"
#include "missions/mission32/enemigo_j32.h"
#include "missions/mission32/eslabon_j2.h"
#include "missions/mission32/guerrero_2p1j2.h"
#include "missions/mission32/mazasc_inv.h"

namespace {
constexpr std::string_view kIronBits[] = {"spr_part_grisoscuro", "spr_part_negra", "spr_part_blanca"};
constexpr std::string_view kBreakBits[] = {"spr_part_grisoscuro", "spr_part_negra", "spr_chispa2"};
// With no warrior to hang from, the chain hangs straight down.
constexpr double kDown = 270;
}  // namespace

void mazasc::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(kRadius)};
    def.mass = kMassKg;
    def.restitution = 0.8;
    def.friction = 0.3;
    def.linear_damping = 0.1;
    def.angular_damping = 0.5;
    set_body(game().physics().make_body(*this, def));

    const guerrero_2p1j2* warrior = game().first<guerrero_2p1j2>();
    hang_chain(warrior ? eng::point_direction(x, y, warrior->x, warrior->y) : kDown);
    if (warrior) {
        // At full charge k is 100 / 2 / 20 = 2.5, which over the 74-unit offset gives 185 N·s.
        // touch_release clears fuerza only after creating the mace, so the charge is still there
        // to read.
        const double k = warrior->fuerza / 2 / kImpulseDivisor;
        body().apply_impulse(x, y, (x - warrior->x) * k, (y - warrior->y) * k);
    }
    play_sound(game(), "snd_lanzarj2");
}

// Each link turns about the one before it (the first about the mace), and all of them knock
// against each other and the mace.
void mazasc::hang_chain(double toward) {
    eng::PhysicsWorld& world = game().physics();
    eng::Instance* before = this;
    for (size_t k = 0; k < kLinkAt.size(); ++k) {
        auto* link = game().create<eslabon_j2>(x + eng::lengthdir_x(kLinkAt[k], toward),
                                               y + eng::lengthdir_y(kLinkAt[k], toward));
        link->angle = toward;
        // The body's angle runs opposite to the drawing angle, hence the sign.
        link->body().set_rotation(-toward);
        // The joint sits at the centre of the earlier body, so a link swings round it at its
        // starting distance: 25 units for the first, 15 for the others.
        world.revolute(before->body(), link->body(),
                       {.ax = before->x, .ay = before->y, .collide_connected = true});
        link->mazo = id();
        links_[k] = link->id();
        before = link;
    }
}

void mazasc::step() {
    kit::arm_when_clear<mazasc_inv>(*this, game().first<guerrero_2p1j2>(), cree, copy_);
    if (golpes >= kBreaksAtBounce) {
        destroy();
        return;
    }
    eng::Random& rng = game().rng();
    for (int k = 0; k < 2; ++k) {
        auto* spark = game().create<particulas_sinfisica>(x + rng.range(-kSparkSpread, kSparkSpread),
                                                          y + rng.range(-kSparkSpread, kSparkSpread));
        spark->set_sprite(&kit::pick_sprite(game(), kit::sprites::chispas));
    }
    if (distance_to_point(eng::kScreenW / 2.0, eng::kScreenH / 2.0) > kLostBeyond) destroy();
}

void mazasc::contact(eng::Instance& other) {
    if (other.is<enemigo_j32>()) {
        G(*this).puntajej[32] += 2;
        play_sound(game(), "snd_enelblancoj2");
        kit::burst<particulas>(*this, 50,
                               [](particulas& p) { p.set_sprite(&kit::pick_sprite(p.game(), kIronBits)); });
        destroy();
        return;
    }
    // Knocks on him count as on a wall: a mace come to rest on his head would never break.
    if (other.is<solido>() || other.is<guerrero_2p1j2>()) knock();
}

void mazasc::knock() {
    // The mace and its four links share this gate, so several of them striking together count as
    // one bounce; timer 0 opens it again after 5 steps.
    if (sonar == 0) return;
    golpes += 1;
    sonar = 0;
    set_timer(0, kBounceQuietSteps);
    play_sound(game(), "snd_golpepelota");
}

void mazasc::timer(int index) {
    if (index == 0) sonar = 1;
}

void mazasc::removal() {
    // Links and copy go before the distance test: a mace lost beyond 2000 units is past the 1000
    // limit too, and must still take them along, skipping only the burst and the sound.
    for (int id : links_)
        if (eng::Instance* link = game().find_id(id)) link->destroy();
    kit::drop_copy(game(), copy_);
    if (distance_to_point(eng::kScreenW / 2.0, eng::kScreenH / 2.0) >= kShownWithin) return;
    kit::burst<particulasfondo>(
        *this, 50, [](particulasfondo& p) { p.set_sprite(&kit::pick_sprite(p.game(), kBreakBits)); });
    play_sound(game(), "snd_hachasedestruye");
}
