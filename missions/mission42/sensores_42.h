#pragma once
// The hoop's two gates: the mouth above the rim a ball must pass first, and the net below it where
// a ball that came in through the mouth scores. The hoop's own art shows where they are.
#include "kit/sensor_zone.h"

class sensor_entrada_42 : public sensor_zone {
public:
    sensor_entrada_42() : sensor_zone(Shown::no) {}
};

class sensor_gol_42 : public sensor_zone {
public:
    sensor_gol_42() : sensor_zone(Shown::no) {}
};
