#pragma once
// The walls, floors and rims many missions share as contact partners. Each is a static body the
// size of its sprite as the scene scales it; a scene that draws its own ground hides them (Tiled's
// own visible flag).
#include "engine/instance.h"

// Gives an instance a static body the size of its sprite as the scene scales it. A sensor body
// only reports what passes through it: the gates, goal lines and hazard zones of the missions.
void give_static_body(eng::Instance& i, bool sensor = false);

class surface_block : public eng::Instance {
public:
    void create() override;
};

// The generic wall and floor.
class solido : public surface_block {};

// A second static surface: a floor, a rim or deadly ground, as a mission uses it.
class superficie : public surface_block {};
