#pragma once
// The game's first object: it reads whether the privacy policy was accepted and sends the player
// to the policy screen or straight on to the start-up scene. It lives on into the policy screen
// and ends once the game has moved past it.
#include "engine/instance.h"

class controlador_pol : public eng::Instance {
public:
    void create() override;
    void step() override;
    void draw(eng::Canvas&) override {}
};
