#pragma once
// A link of a thrown mace's chain. The chain drapes over walls and floors and knocks against its
// own mace, but passes through the warrior whose hand it leaves. Its knocks on the walls are its
// mace's: a mace come to rest on its own chain would otherwise never break.
#include <cstdint>

#include "engine/instance.h"

class eslabon_j2 : public eng::Instance {
public:
    static constexpr uint16_t kCategory = 0x0100;
    static constexpr double kRadius = 5;  // of its body: links 15 units apart never overlap
    static constexpr double kMassKg = 0.1;

    int mazo = 0;  // id of its mace

    void create() override;
    void contact(eng::Instance& other) override;
    void removal() override;
};
