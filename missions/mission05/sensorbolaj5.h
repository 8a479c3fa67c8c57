#pragma once
// The two ends of the ball's path: the winch's pulley block it is hauled up to, and the sills on
// the rim of the hole it slams onto. Both are drawn over the ball, so the ball's eyelet tucks into
// the pulley and the slam reads on the sills.
#include "kit/sensor_zone.h"

class sensorbolaj5_sup : public sensor_zone {};

class sensorbolaj5_inf : public sensor_zone {};
