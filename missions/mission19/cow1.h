#pragma once
#include "engine/instance.h"

// The cowboy. He waits, then cocks his gun and aims (the sixth and last frame of his cocking) and
// stays aimed; from then on every press fires one bullet of the drum, worth what the sight says.
class cow1 : public eng::Instance {
public:
    static constexpr int kAimedFrame = 5;
    static constexpr double kMuzzleDx = 114, kMuzzleDy = -15;  // the barrel's end from his position
    static constexpr double kRecoil = 12;                      // units he is thrown back by a shot
    static constexpr int kRecoilSteps = 15;
    static constexpr int kHitHideSteps = 15;  // a zone that scored hides this long
    // From the scene's start to the cocking: longer behind the briefing, which takes its time.
    static constexpr int kCockSteps = 120, kCockBehindBriefingSteps = 240;
    static constexpr int kSoundGateSteps = 120;
    static constexpr int kRetrySteps = 60;  // a frozen timer tries again this much later

    double mix = 0, miy = 0;  // where he stands
    int sonararmado = 0;      // 1 while the cocking sound may still play

    void create() override;
    void scene_start() override;
    void timer(int index) override;
    void animation_end() override;
    void touch_press() override;

    bool aimed() const;

private:
    void fire();
    void score_shot();
};
