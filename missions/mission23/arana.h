#pragma once
#include "engine/instance.h"

// The spider. It drifts right on its thread while play runs; a held finger pulls it up, a release
// stops it dead and lets it sink again. A spear that reaches it loses; its progress from the web is
// the score, and 850 units of it win.
class arana : public eng::Instance {
public:
    static constexpr double kDrift = 0.5;         // units per step to the right
    static constexpr double kClimbPull = 20;      // N upward while held
    static constexpr double kCeiling = 50;        // it is pulled only while lower than this
    static constexpr double kStartX = 248;        // progress counts from here
    static constexpr double kUnitsPerPoint = 85;  // ten points: 850 units
    static constexpr double kThreadTop = -5;      // where its thread is drawn up to
    // All the thread it has: hanging at its full length, the spider's back is here, in the band
    // the spears fly through, so a spider left alone is found sooner or later.
    static constexpr double kLowest = 246;

    int hilo = 0;  // id of the thread's top, which holds it from above

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_hold() override;
    void touch_release() override;
    void draw(eng::Canvas& c) override;

private:
    void drift();
};
