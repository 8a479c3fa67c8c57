/*
 * Registers the shared effects, scenery, sensor and clocks with the defaults their instances start
 * from. Some kinds rely on these values later: a fire reads its animation speed back after a
 * freeze, and loose chips stay on one frame because theirs is 0. Kinds added without a sprite or
 * speed may set their own in create.
 */
#include "kit/register_kit.h"

#include "kit/animated_effects.h"
#include "kit/body_effects.h"
#include "kit/confetti.h"
#include "kit/decorations.h"
#include "kit/mission_clocks.h"
#include "kit/plain_effects.h"
#include "kit/sensor_perder_j1.h"

namespace {
// Shared by all the clocks below; what tells them apart is the rules each class passes to its
// constructor.
const eng::KindDefaults kClock{.sprite = "spr_reloj", .anim_speed = 0};
}  // namespace

void register_kit(eng::KindRegistry& k) {
    k.add<brillo>("brillo", {.sprite = "spr_brillo"});
    k.add<particulas>("particulas", {.sprite = "spr_piedra1"});
    k.add<particulaclasica>("particulaclasica", {.sprite = "spr_chispa1"});
    // Behind the mission's own objects, which sit at depth 0.
    k.add<particulasfondo>("particulasfondo", {.sprite = "spr_piedra2", .depth = 50});
    k.add<particulaslentas>("particulaslentas", {.sprite = "spr_piedra3"});
    k.add<gotaagua_42>("gotaagua_42", {.sprite = "spr_salpicadura1"});
    k.add<particulas_tiro>("particulas_tiro", {.sprite = "spr_salpicadura2"});
    k.add<particulas_sinfisica>("particulas_sinfisica", {.sprite = "spr_humo1", .anim_speed = 0});
    k.add<particulas_sinf_menor>("particulas_sinf_menor", {.sprite = "spr_humo1", .anim_speed = 0});
    k.add<particula_sube>("particula_sube", {.sprite = "spr_burbuja"});
    // No sprite here: create picks one of two puffs at random.
    k.add<rastroavion>("rastroavion");
    // Likewise, create picks one of two bubbles.
    k.add<lava_sube>("lava_sube");
    k.add<humo_mesa>("humo_mesa", {.sprite = "spr_humo1"});
    k.add<explosion>("explosion", {.sprite = "spr_explosion", .anim_speed = 0.2});
    k.add<golpesuelo>("golpesuelo", {.sprite = "spr_golpesuelo", .anim_speed = 0.2});
    // Speed 0 keeps a cloud on the frame, 0 to 2, that its create draws.
    k.add<nuevasnubes>("nuevasnubes", {.sprite = "spr_nuevasnubes", .anim_speed = 0});
    // The fire's step restores this 0.1 whenever play runs and sets 0 while it is frozen. Depth 1
    // puts it just behind objects at depth 0.
    k.add<fuego>("fuego", {.sprite = "spr_fuego", .depth = 1, .anim_speed = 0.1});
    // No speed is given because the torch draws its own, 0.15 to 0.25, on creation and in each
    // step of play.
    k.add<antorcha>("antorcha", {.sprite = "spr_antorcha", .depth = 1});
    k.add<particula_muerte>("particula_muerte");
    k.add<particulasmaslentas>("particulasmaslentas", {.sprite = "spr_astilla1"});
    k.add<DemoControl>("DemoControl");
    k.add<sensor_perder_j1>("sensor_perder_j1", {.sprite = "spr_zona_perder_j1", .anim_speed = 0});

    // The first two clocks show 0 for one more tick before they act; the others act on the tick
    // that reaches it.
    k.add<reloj_juego3>("reloj_juego3", kClock);
    k.add<reloj_juego7>("reloj_juego7", kClock);
    k.add<reloj_juego14>("reloj_juego14", kClock);
    k.add<reloj_juego15>("reloj_juego15", kClock);
    k.add<reloj_juego30>("reloj_juego30", kClock);
    k.add<reloj_juego39_ganador>("reloj_juego39_ganador", kClock);
    k.add<reloj_juego42>("reloj_juego42", kClock);
    k.add<reloj_juego46>("reloj_juego46", kClock);
}
