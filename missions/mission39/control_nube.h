#pragma once
// The storm clouds along the top of the screen, bobbing while play runs.
#include "engine/instance.h"

class control_nube : public eng::Instance {
public:
    static constexpr double kBob = 32;

    void step() override;
    void draw(eng::Canvas& c) override;

    double bob() const;
};
