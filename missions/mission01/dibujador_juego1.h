#pragma once
#include "engine/instance.h"

// The stand along the top of the court, drawn over the top fence whatever its own place is.
class dibujador_juego1 : public eng::Instance {
public:
    void draw(eng::Canvas& c) override;
};
