#pragma once
// The soft shadow under the human and the zombie. Every sprite of theirs ends its box on the
// pavement, so the shadow sits at the bottom of the box, as wide as the one standing there.
#include "engine/canvas.h"
#include "engine/instance.h"

void draw_street_shadow(eng::Canvas& c, const eng::Instance& walker);
