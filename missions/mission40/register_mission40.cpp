#include "missions/mission40/auto_viene.h"
#include "missions/mission40/automio.h"
#include "missions/mission40/autoparapasar.h"
#include "missions/mission40/camionpasar.h"
#include "missions/mission40/camionviene.h"
#include "missions/mission40/mission40.h"

void register_mission40(eng::KindRegistry& kinds) {
    // The player's car over the traffic, so a near miss shows his car whole.
    kinds.add<automio>("automio", {.sprite = "spr_automio", .depth = -1, .anim_speed = 0});
    // Only asked about: "is this any vehicle", "is this one to overtake".
    kinds.add<road_vehicle>("vehiculo_40");
    kinds.add<overtaken_vehicle, road_vehicle>("vehiculo_pasar_40");
    // The two cars share one drawing, as do the two trucks: the oncoming ones are drawn nose down.
    kinds.add<autoparapasar, overtaken_vehicle>("autoparapasar",
                                                {.sprite = "spr_autoparapasar", .anim_speed = 0});
    kinds.add<auto_viene, road_vehicle>("auto_viene", {.sprite = "spr_autoparapasar", .anim_speed = 0});
    kinds.add<camionpasar, overtaken_vehicle>("camionpasar", {.sprite = "spr_camionpasar", .anim_speed = 0});
    kinds.add<camionviene, road_vehicle>("camionviene", {.sprite = "spr_camionpasar", .anim_speed = 0});
}
