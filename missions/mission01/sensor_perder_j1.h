#pragma once
#include "kit/sensor_zone.h"

// The red strip behind the player: a ball that reaches it is lost.
class sensor_perder_j1 : public sensor_zone {};
