#pragma once
#include "engine/instance.h"

// The island's sand, where the castaways wait; craft and castaways look bigger the nearer they are
// to it, as if seen from above.
class suelo_j23 : public eng::Instance {
public:
    void create() override;
};
