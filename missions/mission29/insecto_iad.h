#pragma once
// An insect of the upper band, flying left to right.
#include "missions/mission29/insecto_volador.h"

class insecto_iad : public insecto_volador {
public:
    insecto_iad() : insecto_volador(1) {}
};
