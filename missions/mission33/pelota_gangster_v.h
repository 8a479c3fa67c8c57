#pragma once
// One of the balls still in the chute, shown in a row at the top of the screen.
#include "engine/instance.h"

class pelota_gangster_v : public eng::Instance {
public:
    int minumero = 0;

    static eng::Fields fields() { return {eng::field("minumero", &pelota_gangster_v::minumero)}; }
    void draw(eng::Canvas& c) override;
};
