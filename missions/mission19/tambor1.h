#pragma once
#include "engine/instance.h"

// The revolver's drum, shown big in a corner: its frame is the bullets it holds. It loads once, a
// bullet every 20 steps of play until it is full, and never again; it also decides the mission.
class tambor1 : public eng::Instance {
public:
    static constexpr int kFull = 6;
    static constexpr int kLoadSteps = 20;      // between two bullets
    static constexpr int kLastShotSteps = 30;  // from the last bullet fired to the loss

    int balas = 0;      // bullets held
    int cargando = 0;   // 1 while loading
    int carga = 0;      // 1 once the drum has been full
    int comprobar = 0;  // 1 once the last-bullet check is armed

    void step() override;
    void timer(int index) override;

private:
    bool bottle_standing() const;
};
