#pragma once
// The fence round the pitch, in pieces. The backdrop draws it; the pieces are the static walls the
// ball bounces off.
#include "core/surfaces.h"

class solidoj1 : public surface_block {
public:
    void create() override;
};
