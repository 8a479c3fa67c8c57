/*
 * Registers the mission's kinds with their starting looks. A second template argument names the
 * parent kind, matching the C++ base, and the parents belonging to this mission are added ahead of
 * their children. A smaller depth is drawn further in front: lava at -3, axe at -2, viking at -1.
 */
#include "missions/mission35/asteroid_j2.h"
#include "missions/mission35/jugador1j2.h"
#include "missions/mission35/mission35.h"
#include "missions/mission35/moai.h"
#include "missions/mission35/plataforma_j2.h"
#include "missions/mission35/proyectil1.h"
#include "missions/mission35/proyectil1_inv.h"
#include "missions/mission35/sensores_j35.h"

void register_mission35(eng::KindRegistry& kinds) {
    // In front of his raft, behind the axe he throws.
    kinds.add<jugador1j2>("jugador1j2",
                          {.sprite = "spr_jugador1j2", .depth = -1, .anim_speed = jugador1j2::kAnimSpeed});
    // Abstract in C++, so no raft is made from this entry itself; it is the parent of the two
    // below.
    kinds.add<plataforma_j2>("plataforma_j2", {.solid = true});
    kinds.add<plataforma1j2, plataforma_j2>("plataforma1j2", {.sprite = "spr_plataforma1j2", .solid = true});
    kinds.add<plataforma2j2, plataforma_j2>("plataforma2j2", {.sprite = "spr_plataforma2j2", .solid = true});
    // Held on one frame because draw() lays frame 1, the cracks, over the statue itself.
    kinds.add<moai>("moai", {.sprite = "spr_moai", .depth = 1, .anim_speed = 0, .solid = true});
    kinds.add<asteroid_j2>("asteroid_j2", {});
    kinds.add<asteroid1j2, asteroid_j2>("asteroid1j2", {.sprite = "spr_asteroid1j2", .anim_speed = 0.1});
    // Same sprite as the other bomb: the two differ only in which way they set out.
    kinds.add<asteroid2j2, asteroid_j2>("asteroid2j2", {.sprite = "spr_asteroid1j2", .anim_speed = 0.1});
    kinds.add<proyectil1>("proyectil1", {.sprite = "sprite193", .depth = -2, .anim_speed = 0});
    // The copy is the axe's own size, never drawn.
    kinds.add<proyectil1_inv>("proyectil1_inv", {.sprite = "sprite193", .anim_speed = 0});
    kinds.add<sensor_j35>("sensor_j35", {.sprite = "spr_sensor_j35", .anim_speed = 0});
    // Markers 1 and 2 turn the viking's raft at its near and far ends, 3 and 4 the statue's.
    kinds.add<sensor1j2, sensor_j35>("sensor1j2", {.sprite = "spr_sensor_j35", .anim_speed = 0});
    kinds.add<sensor2j2, sensor_j35>("sensor2j2", {.sprite = "spr_sensor_j35", .anim_speed = 0});
    kinds.add<sensor3j2, sensor_j35>("sensor3j2", {.sprite = "spr_sensor_j35", .anim_speed = 0});
    kinds.add<sensor4j2, sensor_j35>("sensor4j2", {.sprite = "spr_sensor_j35", .anim_speed = 0});
    kinds.add<sensor1asteroid, sensor_j35>("sensor1asteroid",
                                           {.sprite = "spr_sensor_asteroid", .anim_speed = 0});
    kinds.add<sensor2asteroid, sensor_j35>("sensor2asteroid",
                                           {.sprite = "spr_sensor_asteroid", .anim_speed = 0});
    // In front of the rafts' flames and of an axe sinking into it.
    kinds.add<lava_j35, surface_block>(
        "lava_j35", {.sprite = "spr_lava_j35", .depth = -3, .anim_speed = 0, .solid = true});
}
