#pragma once
#include "engine/instance.h"

// The cowboy's spare revolver, lying on the crate beside him. It is knocked when play starts and
// tumbles a little on the lid.
class arma_cow1 : public eng::Instance {
public:
    static constexpr double kKickX = 0.2, kKickY = -0.2;  // N·s
    static constexpr double kSpin = 2.5;                  // N·m, for one step
    static constexpr double kMass = 0.03;                 // kg: light enough for the kick to show

    void create() override;
};
