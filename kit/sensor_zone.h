#pragma once
// The base of every mission's gates, goal lines and hazard zones: a still sprite with a static
// sensor body the size of its collision box as the scene scales it, so a designer shapes the zone
// by scaling it in the scene. A sensor only reports what passes through it.
//
//   class sensor_perder_j1 : public sensor_zone {
//   public:
//       sensor_perder_j1() : sensor_zone({.sprite = "spr_zona_perder_j1"}) {}
//   };
#include <string_view>

#include "engine/instance.h"

struct ZoneLook {
    std::string_view sprite;
    int depth = 0;
    bool visible = true;  // false for a gate the backdrop already shows, or that the player must not see
};

class sensor_zone : public eng::Instance {
public:
    void create() override;

protected:
    explicit sensor_zone(ZoneLook look) : look_(look) {}

private:
    ZoneLook look_;
};
