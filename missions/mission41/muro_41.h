#pragma once
// A wall that turns the runner back. Not a floor: standing beside it is not standing on ground.
#include "core/surfaces.h"

class muro_41 : public surface_block {};
