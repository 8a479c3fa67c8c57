#pragma once
// The chalk mark half-way between the two teams: whoever is dragged onto it has lost the tug.
#include "kit/sensor_zone.h"

class marca_j9 : public sensor_zone {};
