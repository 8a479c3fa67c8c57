#pragma once
// The limits of the water, deadly to the agent: the surface above and the seabed below. Past the
// submarine the scene's edge is a plain `superficie`, so a swimmer who misses the hatch is not lost
// off screen for ever.
#include "core/surfaces.h"

class oleaje_j31 : public superficie {};
class fondo_marino_j31 : public superficie {};
