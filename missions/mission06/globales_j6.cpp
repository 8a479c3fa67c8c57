/*
 * Keeps the mission's shared values in one scene instance, created on first request.
 */
#include "missions/mission06/globales_j6.h"

globales_j6& globales_j6_de(eng::Game& g) {
    estado_j6* holder = g.first<estado_j6>();
    if (!holder) holder = g.create<estado_j6>(0, 0);
    return holder->values;
}
