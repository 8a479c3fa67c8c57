#pragma once
#include "kit/sensor_zone.h"

// The sea between the tee and the far edge, out of which the platforms rise. Drawn over them, it
// hides a platform until it surfaces; a ball or a drop that meets it is gone.
class agua_42 : public sensor_zone {};
