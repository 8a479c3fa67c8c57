#pragma once
#include "engine/instance.h"

// A hole in a platform's deck, flagged. A ball rolling over it slowly enough drops in; a hole
// takes one ball only.
class hoyo_42 : public eng::Instance {
public:
    int entro = 0;
    void create() override;
};
