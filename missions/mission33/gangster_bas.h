#pragma once
// The gangster. He stands where he is put and holds his batting arm by the shoulder.
#include "engine/instance.h"

class gangster_bas : public eng::Instance {
public:
    // From his position (his feet) to the shoulder the arm turns about.
    static constexpr double kShoulderDx = 32, kShoulderDy = -160;

    void create() override;
};
