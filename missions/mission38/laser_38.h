#pragma once
#include "kit/sensor_zone.h"

// A laser fence: as deadly as a wall, and the gap it leaves is too narrow for the agent at full size.
class laser_38 : public sensor_zone {};
