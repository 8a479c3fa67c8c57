#pragma once
#include "engine/instance.h"

// The car, seen from above. Held, it drives the way it faces; released, it stops dead and turns
// on the spot, counter-clockwise, until the finger comes down again. A lap counts at the finish
// line once it has been out to the right, the top and the left of the track, in any order.
class jugador1j7_new : public eng::Instance {
public:
    static constexpr double kPush = 150;         // N along its nose while it drives
    static constexpr int kBumpQuiet = 120;       // steps between two bump sounds
    static constexpr double kRightBeyond = 988;  // checkpoint: x beyond this
    static constexpr double kTopAbove = 152;     // checkpoint: y above this
    static constexpr double kLeftBeyond = 288;   // checkpoint: x below this
    static constexpr double kPointsPerLap = 2;

    int avanzando = 0;     // 1 while it drives
    double rotacion = 6;   // degrees it turns a step while it stands
    int comenzo = 0;       // 1 after the first hold: until then it waits on the grid
    int puedosonar = 1;    // bump sound armed
    int listoderecha = 0;  // lap checkpoints
    int listoarriba = 0;
    int listoizquierda = 0;

    void create() override;
    void step() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;
    void touch_hold() override;
    void touch_release() override;
    void draw(eng::Canvas& c) override;

private:
    void run_motor();
    void bump();
};
