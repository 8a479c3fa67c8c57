#pragma once
// The two invisible gates on the logs' path: one just past the lumberjack that scores a log, one
// beyond the right edge that clears it away.
#include "kit/sensor_zone.h"

class sensor_puntaje_j2 : public sensor_zone {
public:
    sensor_puntaje_j2() : sensor_zone(Shown::no) {}
};

class sensor_fin_j2 : public sensor_zone {
public:
    sensor_fin_j2() : sensor_zone(Shown::no) {}
};
