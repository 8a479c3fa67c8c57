#pragma once
// One picture of the endless strip that runs right to left under the menu. Each picture brings
// in the next one, showing the next of the strip's pictures, as soon as it is on the screen.
#include "engine/instance.h"

class cuadro_vista : public eng::Instance {
public:
    int cree = 0;  // 1 once it has brought in the next picture

    void step() override;
};
