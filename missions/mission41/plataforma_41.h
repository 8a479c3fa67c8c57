#pragma once
// A ledge with its progress number; a landing on it puffs dust once per landing.
#include "engine/instance.h"

class plataforma_41 : public eng::Instance {
public:
    double crearhumo = 0;  // 1 once the runner has been away, so the next landing puffs
    double puntaje = 0;    // its progress number, given by the scene's creation code

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
};
