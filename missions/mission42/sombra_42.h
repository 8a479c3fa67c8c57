#pragma once
// A soft shadow painted on the court under a figure.
#include "engine/instance.h"

class sombra_42 : public eng::Instance {
public:
    void create() override { alpha = 0.3; }
};
