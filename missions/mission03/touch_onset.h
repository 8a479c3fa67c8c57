#pragma once

// Tells a touch that has just begun from one that goes on: a ball resting against a post or an
// opponent stays in contact step after step, and should sound once, not sixty times a second.
class touch_onset {
public:
    // From the contact handler: true in the first step of a touch.
    bool begins() {
        now_ = true;
        return !before_;
    }
    // At the start of every step.
    void next_step() {
        before_ = now_;
        now_ = false;
    }

private:
    bool before_ = false, now_ = false;
};
