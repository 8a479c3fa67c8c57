#pragma once
#include "missions/mission17/personaje_j17.h"

// A bad character: shot, it is gone; if it reaches the door the castle has fallen.
class maloj17 : public personaje_j17 {
public:
    void create() override;
    void contact(eng::Instance& other) override;
};
