#pragma once
#include "kit/sensor_zone.h"

// The key that opens the exit. The agent picks it up by walking over it.
class llave_38 : public sensor_zone {};
