#pragma once
#include "engine/instance.h"

// The sea between the tee and the far edge, out of which the platforms rise. Drawn over them, it
// hides a platform until it surfaces; a ball or a drop that meets it is gone.
class agua_42 : public eng::Instance {
public:
    void create() override;
};
