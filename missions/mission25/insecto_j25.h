#pragma once
// What ants and ladybugs share: they scurry across the table at one of a few speeds, turn to face
// where they run, bounce off the rim and each other in a new random direction, and lie squashed
// where the hand caught them until they fade away.
#include "engine/instance.h"

class insecto_j25 : public eng::Instance {
public:
    enum State { kAlive = 0, kSquashed = 1, kDead = 2 };
    static constexpr int kLiesFor = 30;  // steps before a squashed insect starts to fade
    static constexpr double kFade = 0.05;
    static constexpr double kStride = 30;  // units run per frame of the walk

    int muerto = kAlive;
    int desaparecer = 0;

    void create() override;
    void step() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;

protected:
    virtual double body_radius() const = 0;
    virtual const char* squashed_sprite() const = 0;
    // What a squash means for the mission: a point, or the loss.
    virtual void squashed() = 0;

private:
    void run_off_anywhere();
    void face_the_run();
    void meet_the_hand();
    void squash();
};
