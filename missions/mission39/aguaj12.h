#pragma once
// A raindrop: it falls under the storm's gravity and splashes white on the bearer or the ground.
#include "engine/instance.h"

class aguaj12 : public eng::Instance {
public:
    static constexpr int kSplash = 5;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;

private:
    void splash();
};
