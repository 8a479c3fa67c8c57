#pragma once
// Effects that play their animation through once and go at its end.
#include "engine/instance.h"

// A puff of smoke or dust, played at a speed of its own.
class humo_mesa : public eng::Instance {
public:
    void create() override;
    void animation_end() override { destroy(); }
};

// A blast, three times its sprite's size. It sounds only during play, and only once however many
// blasts go off together.
class explosion : public eng::Instance {
public:
    void create() override;
    void animation_end() override { destroy(); }
};

// Dust where something hit the ground.
class golpesuelo : public eng::Instance {
public:
    void create() override;
    void animation_end() override { destroy(); }
};
