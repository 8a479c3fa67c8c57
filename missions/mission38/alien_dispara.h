#pragma once
#include "engine/instance.h"

// The guard: it stands in its niche with its lamp on the corridor below. The agent walking into the
// light unseen only if he is half invisible; seen, he freezes the guard's world for an instant, it
// opens fire, and the mission is lost a moment later.
class alien_dispara : public eng::Instance {
public:
    static constexpr double kAnimSpeed = 0.2;
    static constexpr int kFirstShotSteps = 20, kShotSteps = 5;
    static constexpr int kLossSteps = 20;  // from the sighting
    static constexpr double kSightFreeze = 3;

    int direcciondisparo = 0;  // of its shots: 0 right, 1 down, 2 left, 3 up
    int tocoagente = 0;        // steps it has touched the visible agent
    int perder = 0;            // its own count of steps since the sighting, not the game's flag

    static eng::Fields fields() { return {eng::field("direcciondisparo", &alien_dispara::direcciondisparo)}; }

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
};
