#pragma once
// Scenery that lives with its scene and holds still while play is frozen.
#include "engine/instance.h"

// A cloud that drifts left and goes once it is well off the screen.
class nuevasnubes : public eng::Instance {
public:
    double velocidad = 1;  // units per step to the left
    void create() override;
    void step() override;
};

// A fire placed by a scene.
class fuego : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// A torch placed by a scene; its flame flickers at a new speed every step.
class antorcha : public eng::Instance {
public:
    void create() override;
    void step() override;
};
