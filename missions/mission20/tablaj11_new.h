#pragma once
#include "engine/instance.h"

// The plane's bucket: the tank's water fills it, and a full bucket that reaches the fire puts out
// a fifth of it. Untied when its plane comes round, it falls free and still does both.
class tablaj11_new : public eng::Instance {
public:
    static constexpr int kSplashDrops = 30;

    int joint = 0;
    int lleno = 0;  // 1 when full

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
};
