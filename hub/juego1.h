#pragma once
#include <string>

#include "engine/instance.h"

// A hub block: it carries one mission number, shows that mission's icon, and stands in its column.
// A press grows it, a release over it while still grown enters its mission; a block whose mission
// was just won bursts a second after the hub comes up.
class juego1 : public eng::Instance {
public:
    double juego = 0;  // the mission number it carries, 1 … 104; above 80 no mission
    double mix = 0;    // its column's x: the block only moves up and down

    void create() override;
    void step() override;
    void timer(int k) override;
    void press_on() override;
    void pointer_leave() override;
    void release_on() override;

    // Hands the block its number and shows it at once, before the block's first step.
    void carry(double number);
    bool has_mission() const;
    // room_juegoN for the mission the block shows.
    std::string mission_scene() const;

private:
    void show_number();
    void burst();
    void grow(bool grown);
};
