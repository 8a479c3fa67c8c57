#pragma once
// Tells a touch that has just begun from one that goes on. Contacts are reported in every step two
// bodies touch, so a ball resting against a post would sound sixty times a second; most rules want
// the first step only. One ContactOnset per kind of partner the owner cares about, as a member.
#include <cstdint>

#include "engine/game.h"

namespace kit {

class ContactOnset {
public:
    // From the owner's contact handler: true in the first step of a touch, false while it goes on.
    // A step without the touch (also a frozen step, which reports no contacts) ends it.
    bool begins(const eng::Game& g) {
        const int64_t now = g.steps();
        const bool fresh = last_step_ != now && last_step_ != now - 1;
        last_step_ = now;
        return fresh;
    }

private:
    int64_t last_step_ = -2;
};

}  // namespace kit
