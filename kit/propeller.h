#pragma once
// The propeller of the flying craft (the skydivers' plane, the rescue copter, the water plane):
// while the finger is down it pushes the craft up and forward and leaves a trail, and its drone
// chops faster. Each craft keeps its own fields and body; the propeller's rules live here once.
//
//   set_timer(kit::kPropellerTimer, kit::kPropellerFirst);                 // in create()
//   if (index == kit::kPropellerTimer) kit::propeller_drone(*this, velocidadmotor);   // in timer()
//   kit::propeller_push(*this, avanzando);                                 // in step()
//   velocidadmotor = kit::propeller_period(avanzando);                     // in step()
#include "engine/instance.h"

namespace kit {

inline constexpr int kPropellerTimer = 3;
inline constexpr int kPropellerFirst = 15;         // steps from the craft's creation to its first chop
inline constexpr int kPropellerFast = 5;           // steps between chops while the motor runs,
inline constexpr int kPropellerSlow = 25;          // and while the craft glides
inline constexpr double kPropellerPush = 1;        // N·s in every step the motor runs
inline constexpr double kPropellerAboveNose = 45;  // degrees above the craft's drawing angle

// One chop of the drone, heard only while play runs, and the next one `period` steps on.
void propeller_drone(eng::Instance& craft, int period);

// The drone's period for the motor's state (`avanzando` 1 while it runs).
inline int propeller_period(int avanzando) {
    return avanzando == 1 ? kPropellerFast : kPropellerSlow;
}

// While the motor runs and play runs: one push at the craft's position, `above_nose` degrees
// above its drawing angle, and a trail puff behind it. Frozen, it does neither: pushes given to a
// craft that cannot move would pile up and fire it off when play resumes. True if it pushed.
bool propeller_push(eng::Instance& craft, int avanzando, double size = kPropellerPush,
                    double above_nose = kPropellerAboveNose);

}  // namespace kit
