#pragma once
// A thrown mace, trailing its chain of four links. It breaks on the first monster it reaches (and
// kills it), after six bounces off the walls, or once it is far out of the hall. Once it has been
// clear of the warrior its invisible copy rides on it and kills him if it comes back to him.
#include <array>

#include "engine/instance.h"

class mazasc : public eng::Instance {
public:
    static constexpr std::array<double, 4> kLinkAt{25, 40, 55, 70};  // from the mace towards him
    static constexpr double kRadius = 14;
    // Its mass, with its chain's, makes a full charge (an impulse of 185 N·s along the aim) throw it
    // at some 20 units a step, hardly bent by gravity across the hall, and a weak one fall short.
    static constexpr double kMassKg = 1.1;
    static constexpr double kImpulseDivisor = 20;  // of its offset from him, times half the charge
    static constexpr int kBreaksAtBounce = 6;
    static constexpr int kBounceQuietSteps = 5;  // a bounce counts once in this many steps
    static constexpr double kLostBeyond = 2000;  // units from the middle of the screen
    static constexpr double kShownWithin = 1000;
    static constexpr double kSparkSpread = 30;

    int cree = 0;    // 1 once its invisible copy exists
    int golpes = 0;  // bounces off the walls
    int sonar = 1;   // 1 while a bounce may count

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void timer(int index) override;
    void removal() override;
    // A knock on a wall, by the mace or its chain: it counts as a bounce once in five steps.
    void knock();

private:
    void hang_chain(double toward);
    std::array<int, kLinkAt.size()> links_{};
    int copy_ = 0;
};
