#pragma once
#include "engine/instance.h"
#include "kit/contact_onset.h"

// The ball. A run into it kicks it away from the player; a hard kick lifts it for a moment, which
// shows as the ball growing over a shadow left behind on the grass.
class pelota : public eng::Instance {
public:
    static constexpr double kRadius = 14;
    static constexpr double kKickImpulse = 10;  // N·s, away from the player, in every step he touches it
    static constexpr double kLiftSpeed = 18;    // units per step: faster than this, the ball is in the air
    static constexpr double kMaxLift = 1.4;     // the largest the ball grows
    static constexpr double kLandingScale = 1.2;
    static constexpr double kBorderClearance = 10;  // units off the border before the border sounds again
    static constexpr int kKickOffDelay = 90;        // steps from a goal to the kick-off
    static constexpr double kKickOffX = 419;
    // Kick-offs and opponents' jumps land anywhere across the pitch between these two heights.
    static constexpr double kPitchTop = 80, kPitchBottom = 570;
    // Sixteen pieces of confetti from each of seven points along the top edge.
    static constexpr int kConfettiPoints = 7, kConfettiEach = 16;
    static constexpr double kConfettiSpacing = 200, kConfettiY = -80;

    int vaasonar = 0;  // 1 while the ball is up, until it lands
    int gol = 0;       // 1 from a goal until the kick-off
    int sonar = 1;     // 1 once the ball is clear of the border

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void timer(int index) override;
    void draw(eng::Canvas& c) override;

private:
    void lift_and_land();
    double distance_to_border() const;
    void score_goal();
    void kick_off();
    kit::ContactOnset post_touch_, opponent_touch_;
};
