#pragma once
#include "engine/instance.h"

// A bottle on the fence. The bottles are numbered from 0 (`minumero`) and each one breaks as soon as
// the score passes its number, so every point breaks one.
class botell_cowb : public eng::Instance {
public:
    static constexpr int kShards = 30;

    int minumero = 0;

    static eng::Fields fields() { return {eng::field("minumero", &botell_cowb::minumero)}; }

    void step() override;
    void removal() override;
};
