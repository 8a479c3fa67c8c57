#pragma once
// The frog. An arrow spins round its mouth; a press shoots the tongue the way the arrow points, and
// it may shoot again a second after. It also sends the insects across the pond, the clouds across
// the sky, and one buzz at a random moment.
#include "engine/instance.h"

class jugador1j5_new_new : public eng::Instance {
public:
    static constexpr double kAimTurn = 10;    // degrees a step
    static constexpr int kReload = 60;        // steps from a shot until the next may go
    static constexpr double kLeafBelow = 16;  // the leaf it sits on, below its mouth
    static constexpr int kArrowFrame = 9;     // the power arrow at its longest

    double rotacion = 0;  // drawing angle of the arrow
    int listo = 1;        // 1 while it may shoot

    void create() override;
    void timer(int index) override;
    void step() override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    void send_insects();
    void send_cloud();
    void buzz();
};
