#pragma once
#include "engine/instance.h"

// A castaway waving on the island. The board brushing him is his way out: he grabs it and hangs on,
// and once he is carried (or falls) out of the scene he counts as rescued.
class hombrecito : public eng::Instance {
public:
    static constexpr int kWavingFrames = 7;  // frames 0-6 wave; frame 7 hangs by both hands
    static constexpr int kHangingFrame = 7;
    static constexpr double kHandsBelowOrigin = 26;  // his raised hands, above his centre, in frame 7

    int joint = 0;  // 1 once he hangs on the board
    double distancia = 0;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override;
};
