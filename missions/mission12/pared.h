#pragma once
#include "core/surfaces.h"

// The track's walls. The backdrop draws the barriers, so the scene hides these.
class pared : public surface_block {};
