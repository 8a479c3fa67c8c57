#pragma once
// The archers' bow: it swings up and down on its own, a held touch draws it (the gauge fills and
// the string comes back frame by frame), and a release looses an arrow along it with the strength
// drawn. An archer kind derives from it and keeps its own rules of when he may shoot.
//
//   void step() override { if (kit::play_runs(*this)) swing(); }
//   void touch_hold() override { if (kit::play_runs(*this)) draw_string(); }
//   void touch_release() override { if (kit::play_runs(*this)) loose<flecha>(); }
//   void draw(eng::Canvas& c) override {
//       draw_self(c);
//       draw_gauge(c, "spr_barrafzaarq_1");
//       draw_bow(c, "arco1");
//   }
//
// The arrow kind gives itself a body in create(); in end_step() it calls
// kit::point_along_flight(*this), so that it flies nose first.
#include <string_view>

#include "engine/game.h"
#include "engine/instance.h"
#include "engine/types.h"

class bow_archer : public eng::Instance {
public:
    static constexpr double kHighest = 75;     // the bow swings between level and this, in degrees
    static constexpr double kSwing = 2;        // degrees per step
    static constexpr double kFull = 100;       // a full draw
    static constexpr double kDrawPerStep = 4;  // so a full draw takes 25 held steps
    static constexpr int kLastFrame = 3;       // the bow drawn furthest
    static constexpr double kReach = 73;       // the arrow is nocked this far along the bow
    // A full draw gives the arrow 73 / 3000 × 100 / 2.5, about 0.97 N·s.
    static constexpr double kImpulsePerUnitAndDraw = 1.0 / 3000 / 2.5;
    static constexpr double kGaugeDx = -50, kGaugeDy = -100, kGaugeHeight = 20;

    double rotacionarco = 0;  // the bow's angle
    int rotacion = 0;         // 1 while the bow swings up, 0 while it swings down
    double fuerza = 0;        // how far it is drawn, 0 to 100
    double cambiarsubim = 0;  // the bow's frame as the draw brings it, before rounding
    int subim = 0;            // the bow's frame shown

protected:
    // How many of the bow's frames one held step goes through.
    explicit bow_archer(double frames_per_step) : frames_per_step_(frames_per_step) {}

    // One step of the swing: it turns back at level and at the top.
    void swing();
    // One held step: the draw grows until it is full, and the string comes back with it.
    void draw_string();
    // Creates the arrow nocked along the bow, turned with it, and pushes it off with the draw; the
    // bow is at rest again afterwards. A bow not drawn at all lets the arrow simply drop.
    template <class Arrow>
    Arrow& loose() {
        Arrow& arrow = *game().create<Arrow>(x + eng::lengthdir_x(kReach, rotacionarco),
                                             y + eng::lengthdir_y(kReach, rotacionarco));
        launch(arrow);
        return arrow;
    }

    // The strength gauge above the archer: an empty trough, and the gauge sprite's left part as
    // wide as the draw.
    void draw_gauge(eng::Canvas& c, std::string_view gauge_sprite) const;
    // The bow at its frame, turned to its angle about the archer's hand.
    void draw_bow(eng::Canvas& c, std::string_view bow_sprite) const;

private:
    void launch(eng::Instance& arrow);
    double frames_per_step_;
};

namespace kit {

// Turns an arrow's body so that it points the way it moved over the last step. Called in the
// arrow's end_step, after the world has moved it; an arrow that did not move keeps its heading.
void point_along_flight(eng::Instance& arrow);

}  // namespace kit
