#pragma once
#include "kit/sensor_zone.h"

// The finish line across the start straight. It counts a lap only for a car that has been round.
class meta_j12 : public sensor_zone {};
