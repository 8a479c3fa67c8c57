#pragma once
#include "engine/instance.h"

// The stand: when it has stood empty for `crear` steps of play, a log or an animal pops up on it.
class banqueta : public eng::Instance {
public:
    static constexpr double kAbove = 100;  // from the stand's position up to what it shows
    static constexpr double kShortestWait = 15, kLongestWait = 45;

    double crear = 15;

    static eng::Fields fields() { return {eng::field("crear", &banqueta::crear)}; }
    void step() override;
};
