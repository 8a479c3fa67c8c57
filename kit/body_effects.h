#pragma once
// Effects that are bodies of the physics world: pushed off at their creation, they fall and bounce
// with the scene and stand still while play is frozen, fading all the same. A creator that dresses
// a piece in another sprite keeps its body: every piece is a small square, whatever it shows.
#include "engine/instance.h"

// Debris of a break or a hit.
class particulas : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// A spark or chip with hardly any push of its own: its creator usually adds one.
class particulaclasica : public eng::Instance {
public:
    void create() override;
    void step() override;
    void outside_scene() override { destroy(); }
};

// Debris that flies behind the scene's objects and through them.
class particulasfondo : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// Debris pushed off gently.
class particulaslentas : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// A drop of water (or blood) of a splash.
class gotaagua_42 : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// Board and axe debris: the pieces crumble off the broken thing more than they fly, and fade.
class particulasmaslentas : public eng::Instance {
public:
    void create() override;
    void step() override;
};

// A chip knocked off at a death: kicked up from the scene's corner, so it spins, and it stays.
class particula_muerte : public eng::Instance {
public:
    void create() override;
};
