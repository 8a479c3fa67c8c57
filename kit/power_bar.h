#pragma once
// The strength gauge of the missions that charge a throw, a shot or a jump: a panel-coloured
// trough with an ink outline that fills from its left (or bottom) edge with the strength reached.
// Drawn on the screen layer, so a shaking view does not move it.
//
//   void draw_screen(eng::Canvas& c) override { bar_.draw(c, fuerza, kMaxFuerza); }
#include "engine/canvas.h"
#include "engine/types.h"

namespace kit {

class PowerBar {
public:
    enum class Fills { rightward, upward };
    PowerBar(eng::Rect area, Fills fills = Fills::rightward) : area_(area), fills_(fills) {}

    // The share of the bar `strength` fills: 0 at or below 0, 1 at or above `full`.
    static double share(double strength, double full);
    // The filled part of the trough for that strength.
    eng::Rect filled(double strength, double full) const;
    void draw(eng::Canvas& c, double strength, double full) const;

private:
    eng::Rect area_;
    Fills fills_;
};

}  // namespace kit
