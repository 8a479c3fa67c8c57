#pragma once
// A crumbling wall: it stands against a skeleton coming from its left and falls to rubble when one
// meets it from its right.
#include "core/surfaces.h"

class solido_destruye : public surface_block {
public:
    static constexpr int kRubble = 14;

    void contact(eng::Instance& other) override;
    void removal() override;
};
