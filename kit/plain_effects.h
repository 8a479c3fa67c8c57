#pragma once
// Effects that are only sprites: they move as their own step says and fade away.
#include "engine/instance.h"

// A glint beside a moving ball.
class brillo : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// Shot debris (the water thrown on a fire): no motion of its own.
class particulas_tiro : public eng::Instance {
public:
    void step() override;
};

// A loose chip of a smoke or speed trail, held on one frame.
class particulas_sinfisica : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// The same chip, never larger than natural size.
class particulas_sinf_menor : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// A bubble or glow that rises 6 units a step and slowly fades.
class particula_sube : public eng::Instance {
public:
    void step() override;
    void outside_scene() override { destroy(); }
};

// A puff of a plane's trail, stretched at random on each axis.
class rastroavion : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// A lava bubble that drifts up out of the lava.
class lava_sube : public eng::Instance {
public:
    void create() override;
    void step() override;
};
