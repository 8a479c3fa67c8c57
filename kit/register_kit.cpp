#include "kit/register_kit.h"

#include "kit/animated_effects.h"
#include "kit/body_effects.h"
#include "kit/confetti.h"
#include "kit/decorations.h"
#include "kit/mission_clocks.h"
#include "kit/plain_effects.h"

void register_kit(eng::KindRegistry& k) {
    k.add<brillo>("brillo");
    k.add<particulas>("particulas");
    k.add<particulaclasica>("particulaclasica");
    k.add<particulasfondo>("particulasfondo");
    k.add<particulaslentas>("particulaslentas");
    k.add<gotaagua_42>("gotaagua_42");
    k.add<particulas_tiro>("particulas_tiro");
    k.add<particulas_sinfisica>("particulas_sinfisica");
    k.add<particulas_sinf_menor>("particulas_sinf_menor");
    k.add<particula_sube>("particula_sube");
    k.add<rastroavion>("rastroavion");
    k.add<lava_sube>("lava_sube");
    k.add<humo_mesa>("humo_mesa");
    k.add<explosion>("explosion");
    k.add<golpesuelo>("golpesuelo");
    k.add<nuevasnubes>("nuevasnubes");
    k.add<fuego>("fuego");
    k.add<antorcha>("antorcha");
    k.add<particula_muerte>("particula_muerte");
    k.add<particulasmaslentas>("particulasmaslentas");
    k.add<DemoControl>("DemoControl");

    k.add<reloj_juego3>("reloj_juego3");
    k.add<reloj_juego7>("reloj_juego7");
    k.add<reloj_juego14>("reloj_juego14");
    k.add<reloj_juego15>("reloj_juego15");
    k.add<reloj_juego30>("reloj_juego30");
    k.add<reloj_juego39_ganador>("reloj_juego39_ganador");
    k.add<reloj_juego42>("reloj_juego42");
    k.add<reloj_juego46>("reloj_juego46");
}
