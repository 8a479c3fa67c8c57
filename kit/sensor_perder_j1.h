#pragma once
#include "kit/sensor_zone.h"

// A sensor a ball must not reach, or must: the red strip behind the tennis player, where a ball is
// lost, and the mouth of the gangster's bin, where it scores.
class sensor_perder_j1 : public sensor_zone {};
