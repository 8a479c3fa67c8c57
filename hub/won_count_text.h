#pragma once
// What the hub's info bar shows after each typing tick: MISSIONS WON: G OF T grows by fixed steps,
// the count and the total each appearing whole.
#include <string>

// The text after `letra` ticks, in the language of `idioma` (0 Spanish), with `ganados` missions won
// out of `totales`; nothing at 0 ticks, the whole text from the last tick on.
std::string won_count_text(int letra, double idioma, double ganados, double totales);
// The tick at which the whole text shows: 16 in English, 18 in Spanish.
int won_count_last(double idioma);
