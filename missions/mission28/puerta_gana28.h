#pragma once
// The exit: locked (frame 1) until the button opens it (frame 0). A sensor, so the skeleton walks
// into the doorway; the skeleton decides what the open one does.
#include "kit/sensor_zone.h"

class puerta_gana28 : public sensor_zone {
public:
    static constexpr int kOpen = 0, kClosed = 1;

    void create() override;
};
