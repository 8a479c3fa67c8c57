#pragma once
#include "missions/mission21/ficha_j21.h"

// A blue token: each one that drops into the hole scores a point.
class fichazul : public ficha_j21 {
protected:
    void fallen() override;
};
