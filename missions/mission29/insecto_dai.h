#pragma once
// An insect of the lower band, flying right to left.
#include "missions/mission29/insecto_volador.h"

class insecto_dai : public insecto_volador {
public:
    insecto_dai() : insecto_volador(-1) {}
};
