#include "missions/mission36/espada1j4.h"

#include <cmath>
#include <string_view>

#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/particle_sprites.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "missions/mission36/capas_j36.h"
#include "missions/mission36/p1j4_2.h"
#include "missions/mission36/pared36.h"

namespace {
constexpr double kDegrees = 3.14159265358979323846 / 180;
// The sword's wake: sparks off its edge, then glints and flecks of its steel.
constexpr std::string_view kSparks[] = {"spr_chispa1", "spr_chispa2", "spr_chispa3"};
constexpr std::string_view kGlints[] = {"spr_brillo", "spr_part_blanca", "spr_part_amarilla",
                                        "spr_part_grisoscuro"};
}  // namespace

void espada1j4::create() {
    const p1j4_2* swordsman = game().first<p1j4_2>();
    // It leaves his hand pointing where it goes.
    if (swordsman) angle = swordsman->rotacion;
    eng::BodyDef def;
    def.mass = kMass;
    def.bullet = true;
    def.linear_damping = 0;
    def.angular_damping = 0;
    def.category = capas_j36::kSword;
    def.mask = capas_j36::kMonster | capas_j36::kPillar;
    set_body(game().physics().make_body(*this, def));
    if (swordsman) {
        const double r = swordsman->rotacion * kDegrees;
        body().apply_impulse(x, y, kThrow * std::cos(r), -kThrow * std::sin(r));
        // The game's one-step torque, given at once as the spin it would leave.
        body().apply_angular_impulse(kSpin);
    }
    play_sound(game(), "snd_head_shot");
}

void espada1j4::step() {
    if (!kit::play_runs(*this)) return;
    eng::Random& rng = game().rng();
    for (kit::SpriteSet set : {kit::SpriteSet(kSparks), kit::SpriteSet(kGlints)}) {
        const double px = x + rng.range(-kTrailSpread, kTrailSpread);
        const double py = y + rng.range(-kTrailSpread, kTrailSpread);
        game().create<particulas_sinfisica>(px, py)->set_sprite(&kit::pick_sprite(game(), set));
    }
}

void espada1j4::contact(eng::Instance& other) {
    if (other.is<pared_izquierda36>() || other.is<pared_derecha36>()) destroy();
}

void espada1j4::outside_scene() {
    // Above the screen it is still on its way, and comes down again.
    if (y > kGoneBelow) destroy();
}
