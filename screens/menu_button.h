#pragma once
// The menu's buttons slide down into place when the scene starts. A press on one clicks and shrinks
// it; it looks pressed only while the finger is on it. Some act on the press, some on a release
// over them while they are still pressed.
#include <string_view>

#include "engine/instance.h"

class menu_button : public eng::Instance {
public:
    void step() override;
    void press_on() override;
    void release_on() override;

protected:
    // The line it slides down to, and how much bigger than its art it is drawn.
    void settle(double rest_line, double size = 1);
    virtual void pressed() {}
    virtual void released_over() {}

private:
    double rest_line_ = 0;
    double size_ = 1;
};
