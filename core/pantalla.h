#pragma once
#include <array>

#include "engine/instance.h"

// The running mission's score as ten red lamps along the bottom edge of the screen.
class pantalla : public eng::Instance {
public:
    static constexpr double kPanelX = 640;  // the panel's middle; it spans the screen
    static constexpr double kLampY = 679;
    // Two groups of five at the ends of the bottom edge; the uneven gaps are the panel's own.
    static constexpr std::array<double, 10> kLampX{104, 163, 222, 281, 341, 937, 996, 1057, 1117, 1176};

    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;
};
