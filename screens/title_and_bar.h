#pragma once
// The menu's title logo and the bar that holds the small buttons; both slide into place.
#include "engine/instance.h"

// The title comes in from the left once the play button is on the screen.
class brindavo : public eng::Instance {
public:
    void step() override;
};

// Drawn over the small buttons: they show through its windows.
class barracontrol : public eng::Instance {
public:
    void step() override;
};
