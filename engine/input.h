#pragma once
#include <string>
#include <vector>

namespace eng {

// One thing the player did, as input scripts and the control protocol write it.
struct InputEvent {
    enum class Type { press, move, release, key_back, key_space, key_t };
    Type type = Type::press;
    double x = 0, y = 0;  // screen units, for press, move and release
};

// The touch and keys as the handlers of one step see them.
struct InputState {
    bool pressed = false;   // a press happened in this step
    bool held = false;      // a finger is down now
    bool released = false;  // a release happened in this step
    double x = 0, y = 0;    // pointer, screen units; it stays where the last touch was
    double press_x = 0, press_y = 0;      // where this step's press was
    double release_x = 0, release_y = 0;  // where this step's release was
    bool back = false, space = false, t = false;
    // This touch began on a button and is heard by that button alone; code that reads the touch
    // state directly rather than through its handlers must leave it alone too.
    bool claimed = false;
};

}  // namespace eng
