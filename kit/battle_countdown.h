#pragma once
// The start of a duel: 3, 2, 1, one number a second, then "BATTLE!", which fades. The count lives in
// the mission's own global (`battle`, `battle65`) and the fighter who owns it drives it:
//
//     create():  kit::start_countdown(M37(game()).battle); set_timer(0, 30);
//     timer(0):  kit::tick_countdown(*this, 0, M37(game()).battle);
//     step():    kit::fade_countdown(alfa, M37(game()).battle);
//     draw():    kit::draw_countdown(c, M37(game()).battle, alfa);
//
// Pushing and pulling wait for kit::fight_on(battle).
#include <string>

#include "engine/instance.h"

namespace kit {

inline constexpr double kCountdownFrom = 3;
inline constexpr int kCountdownTick = 60;       // steps between two numbers
inline constexpr double kCountdownFade = 0.03;  // opacity "BATTLE!" loses every step

inline void start_countdown(double& battle) {
    battle = kCountdownFrom;
}
inline bool fight_on(double battle) {
    return battle <= 0;
}

// Timer handler: while play runs and numbers are left, a click (with a coin on the last number) and
// the count drops by one; a tick that falls while play is frozen is lost, so the briefing holds the
// count. Always sets the timer again, a second on.
void tick_countdown(eng::Instance& owner, int timer, double& battle);

// Every step: once the fight is on "BATTLE!" fades, down to nothing and no further.
void fade_countdown(double& alfa, double battle);

// What the countdown shows: the number while one is left, "BATTLE!" after.
std::string countdown_text(double battle);

// Big and white, centred on (640, 280), at opacity `alfa`, with an ink outline and shadow that keep
// it readable on a light sky.
void draw_countdown(eng::Canvas& c, double battle, double alfa);

}  // namespace kit
