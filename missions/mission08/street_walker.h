#pragma once
// What the two walkers of the street, the human and the zombie, have alike.
#include "engine/instance.h"
#include "engine/render/canvas.h"

// Moved by position, yet each must meet what stands still (the door, the other): a dynamic body
// without gravity. A sensor, so the zombie's stride into the human never shoves him on and the
// blood falls through them both.
void give_walker_body(eng::Instance& walker);

// The soft shadow under a walker. Every sprite of theirs ends its box on the pavement, so the
// shadow sits at the bottom of the box, as wide as the one standing there.
void draw_street_shadow(eng::Canvas& c, const eng::Instance& walker);
