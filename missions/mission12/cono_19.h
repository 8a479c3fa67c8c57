#pragma once
#include "engine/instance.h"

// A traffic cone on the track. The car shoves it aside, and it slides a little and stops.
class cono_19 : public eng::Instance {
public:
    static constexpr double kScale = 0.5;

    void create() override;
    void draw(eng::Canvas& c) override;
};
