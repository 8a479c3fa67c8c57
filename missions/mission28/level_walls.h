#pragma once
// The level's still pieces, told apart only by what they do to the skeleton that meets them.
#include "core/surfaces.h"
#include "kit/sensor_zone.h"

// The spikes: touching them ends the skeleton. A sensor, so it walks into them.
class pinchos_j28 : public sensor_zone {};

// A wall that turns the skeleton back, whichever way it came.
class pared_gira_j28 : public surface_block {};

// A wall that sends the skeleton left.
class pared_izquierda_j28 : public surface_block {};
