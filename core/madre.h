#pragma once
#include <array>
#include <string>

#include "engine/instance.h"

// The master controller: created once in the start-up scene, it lives through every later scene.
// It brings down the overlays when the mission flags rise, keeps the freeze sum, resets each
// scene's mission state and answers the back key.
class madre : public eng::Instance {
public:
    std::string idioma;  // the device's language code, read once at start-up

    // Background scroll speeds as the scene set them, held while play is frozen.
    struct BackgroundSpeed {
        double velx = 0, vely = 0;
    };
    std::array<BackgroundSpeed, 4> bkg{};

    void create() override;
    void step() override;
    void scene_start() override;
    void scene_end() override;
    void key_back() override;
    void draw(eng::Canvas&) override {}

private:
    void bring_down_overlays();
    void hold_or_restore_backgrounds();
};
