#pragma once
// The two halves a punch breaks a log into: the top half is knocked up and away, the bottom half
// slides off the stand. They fly clear of everything and go once they have left the scene.
#include "engine/instance.h"

class mitad_tronco : public eng::Instance {
public:
    void outside_scene() override { destroy(); }

protected:
    // Gives the half its body and its knock: a push (a random sideways part and `lift`) at its
    // position and a random twist, both as one-step blows.
    void knock(double lift);
};

class part1 : public mitad_tronco {
public:
    void create() override;
};

class part2 : public mitad_tronco {
public:
    void create() override;
};
