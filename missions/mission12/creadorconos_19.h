#pragma once
#include "engine/instance.h"

// A spot where a cone may stand: at the start of the race it puts a cone there one time in two, so
// no two races have the same track. Unseen in play; in the editor it shows the cone it may make.
class creadorconos_19 : public eng::Instance {
public:
    static constexpr int kLifetime = 60;  // steps

    void create() override;
    void timer(int index) override;
};
