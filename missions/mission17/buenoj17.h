#pragma once
#include "missions/mission17/personaje_j17.h"

// A good character: every one that reaches the door scores; shooting one loses the mission.
class buenoj17 : public personaje_j17 {
public:
    void create() override;
    void contact(eng::Instance& other) override;
};
