#pragma once
#include "engine/instance.h"

// The top of the spider's thread, above the screen. It goes along with the spider and holds it on
// a rope as long as the thread, so the spider can climb freely but sink no further than that.
// It meets nothing and is never drawn: the spider draws its own thread.
class hilo_j23 : public eng::Instance {
public:
    void create() override;
    void draw(eng::Canvas&) override {}
};
