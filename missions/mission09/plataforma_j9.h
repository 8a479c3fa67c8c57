#pragma once
// A basalt pillar standing out of the lava; the agent lands on its top.
#include "engine/instance.h"

class plataforma_j9 : public eng::Instance {
public:
    double puntaje = 0;  // its place in the row, 0 to 4, set by the scene's creation code

    void create() override;
};
