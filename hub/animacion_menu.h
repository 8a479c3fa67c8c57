#pragma once
#include "engine/instance.h"

// The hub's info bar: it drops onto its shelf and, once it lies on it, types how many missions are
// won. The count is read anew at every drawing, so a burst changes it in the same frame.
class animacion_menu : public eng::Instance {
public:
    int letra = 0;       // typing ticks so far; picks the text drawn
    double vel = 8;      // mean typing delay in steps
    double escalar = 1;  // text scale: narrower in Spanish, whose text is longer
    eng::Color color = eng::kWhite;

    void create() override;
    void timer(int k) override;
    void step() override;
    void draw(eng::Canvas& c) override;

    // Within this distance of its shelf the bar counts as landed.
    static constexpr double kLandedDistance = 10;

private:
    void set_typing_timer();
    bool landed() const;
};
