#pragma once
#include "engine/instance.h"

// A golf ball. It falls onto the tee, waits there with the aim arrow swinging, is shot by the
// release that follows a press, and ends in a hole, in the water or out of the scene. Five steps
// after its shot it orders the next ball.
class bolagolf_42 : public eng::Instance {
public:
    static constexpr double kAimTop = 75, kAimStep = 1.5;  // degrees
    static constexpr double kStrengthPerImpulse = 18000;   // strength per N·s
    static constexpr int kNextBallDelay = 5;
    static constexpr int kSplashDrops = 15;
    static constexpr double kSoundClearance = 5;  // units free on every side re-arm the bounce sound
    static constexpr double kAimShownWithin = 16;

    double rotacionarco = 0;
    int rotacion = 0;
    int rotar = 1;
    int lanzada = 0;
    int crear = 0;
    int cerca = 0;
    int puedosonar = 1;

    // Shot, with the next ball still to come from it.
    bool next_ball_pending() const;

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;

private:
    void swing_aim();
    void shoot();
    void bounce_sound();
    void slow(double x_divisor, double y_divisor);
    void drop_into(class hoyo_42& hole);
    bool leaving_ = false;  // removal asked for in this step's contacts, which may hold more pairs
};
