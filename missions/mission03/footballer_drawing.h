#pragma once
#include "engine/instance.h"
#include "engine/render/canvas.h"

// The player and his opponents are seen from above: a shadow cast down and to the right, turned
// with the body, then the footballer over it.
void draw_footballer(eng::Instance& footballer, eng::Canvas& c);
