#pragma once
// The confetti of a scored goal: DemoControl owns the scene's particle system and its one type.
#include "engine/instance.h"
#include "engine/particles.h"

class DemoControl : public eng::Instance {
public:
    // Over the mission and its overlays.
    static constexpr int kDepth = -1005;

    void create() override;
    void scene_start() override;
    void scene_end() override { destroy_system(); }
    void removal() override { destroy_system(); }

    // The scene's system and confetti type; null between a scene's end and the next start.
    eng::ParticleSystem* particles = nullptr;
    eng::ParticleType partTypeConfetti;

private:
    void build_system();
    void destroy_system();
};

namespace kit {

// Throws `count` confetti particles from (x, y), when the scene has a DemoControl.
void emit_confetti(eng::Game& g, double x, double y, int count);

}  // namespace kit
