#pragma once
// The turning points of the two rafts and of the bombs: static markers the movers measure their
// distance to. They are sensors, so a thrown axe flies through them.
#include "core/surfaces.h"
#include "engine/instance.h"

class sensor_j35 : public eng::Instance {
public:
    void create() override { give_static_body(*this, true); }
};
class sensor1j2 : public sensor_j35 {};
class sensor2j2 : public sensor_j35 {};
class sensor3j2 : public sensor_j35 {};
class sensor4j2 : public sensor_j35 {};
class sensor1asteroid : public sensor_j35 {};  // the upper
class sensor2asteroid : public sensor_j35 {};  // the lower

// The lava under the rafts: an axe that falls in is gone.
class lava_j35 : public surface_block {};
