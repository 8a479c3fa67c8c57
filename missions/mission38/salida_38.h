#pragma once
#include "kit/sensor_zone.h"

// The exit hatch: it lets out only an agent who carries a key.
class salida_38 : public sensor_zone {};
