#pragma once
// The base of every mission's gates, goal lines and hazard zones: a still sprite (declared with
// the kind) with a static sensor body the size of its collision box as the scene scales it, so a
// designer shapes the zone by scaling it in the scene. A sensor only reports what passes through.
//
//   class sensor_perder_j1 : public sensor_zone {};
//   kinds.add<sensor_perder_j1>("sensor_perder_j1", {.sprite = "spr_zona_perder_j1", .anim_speed = 0});
//
// A gate the player must not see (the backdrop already shows it) passes Shown::no.
#include "engine/instance.h"

class sensor_zone : public eng::Instance {
public:
    void create() override;

protected:
    enum class Shown { yes, no };
    explicit sensor_zone(Shown shown = Shown::yes) : shown_(shown) {}

private:
    Shown shown_;
};
