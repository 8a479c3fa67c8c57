#pragma once
#include "engine/instance.h"

// The web in the corner the spider leaves. Every half second to second, while play runs, a spear
// flies in from the left edge within 125 units of the web's height.
class telarana : public eng::Instance {
public:
    static constexpr double kFirstWait = 30, kLastWait = 60;  // steps between spears, [first, last)
    static constexpr double kSpread = 125;                    // spears come within this of its y
    static constexpr double kSpearX = -50;

    void create() override;
    void timer(int index) override;

private:
    void wait_for_next();
};
