#pragma once
#include "engine/instance.h"

// The agent: he walks on his own and only ever turns, one quarter to his right per press. Walls,
// the guard's shots and the lasers kill him; a potion hides him from the guard or shrinks him.
class agente : public eng::Instance {
public:
    static constexpr double kWalkSpeed = 2;  // units per step
    static constexpr double kAnimSpeed = 0.2;
    static constexpr int kInvisibleSteps = 600;
    static constexpr int kSmallSteps = 300;
    static constexpr int kStepSoundSteps = 10;
    static constexpr double kKeyReach = 40;  // the carried key is held this far ahead of him
    enum Direccion { abajo = 0, izquierda = 1, arriba = 2, derecha = 3 };

    int direccion = abajo;
    int invisible = 0;  // 1 while half invisible
    int conllave = 0;   // 1 while carrying the key

    void create() override;
    void timer(int index) override;
    void step() override;
    void touch_press() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;

protected:
    // Hands his walk and his key to the form he changes into, small or full size, and leaves.
    void become(agente& form);
    virtual void shrink();
};
