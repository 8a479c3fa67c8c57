#pragma once
// A log rolling down at the lumberjack: it scores once past him and ends the mission if it hits him.
#include "engine/instance.h"

class troncoj2 : public eng::Instance {
public:
    double sone = 0;      // the landing click has sounded
    double sume = 0;      // it has scored
    double sonecoin = 0;  // the coin has sounded

    void create() override;
    void contact(eng::Instance& other) override;

private:
    void hit_lumberjack();
};
