#pragma once
// The warning sign at the top of the hill: logs drop in just beside it, one every one to three
// seconds while play runs.
#include "engine/instance.h"

class trianguloj2 : public eng::Instance {
public:
    void create() override;
    void timer(int index) override;
};
