#pragma once
// The sick man in his bed: cured (frame 1) the first time the doctor reaches him, and the mission
// is won a second after the doctor has last been at his bed. He also keeps the bomb columns: nine
// timers that each drop a bomb over their own spot at a rhythm of their own.
//
// His bed is a sensor the doctor walks through: were it solid, a doctor held against it would be
// at the bed in every step and the win would never come.
#include <array>

#include "kit/sensor_zone.h"

class enfermo18 : public sensor_zone {
public:
    static constexpr int kSick = 0, kCured = 1;
    static constexpr int kWinTimer = 11;
    static constexpr int kStepsToWin = 60;
    static constexpr int kColumns = 9;  // timers 1 to 9
    // Where each column drops its bombs, timer 1 first.
    static constexpr std::array<double, kColumns> kColumnX = {300, 380, 470, 550, 700, 770, 880, 1000, 1050};
    // The rhythms before `multiplicador`: tiempo1 to tiempo10.
    static constexpr std::array<double, 10> kBaseTimes = {90, 120, 60, 40, 45, 75, 150, 30, 65, 100};
    static constexpr double kDropY = -50;

    double multiplicador = 1.2;
    std::array<double, 11> tiempo{};  // tiempo[1] to tiempo[10]; tiempo[0] is unused

    void create() override;
    void step() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;

    // How long timer k waits after it has fired: the next column's first wait, except that the
    // fifth column keeps the fourth's rhythm.
    double period_of(int k) const { return k == 5 ? tiempo[4] : tiempo[k + 1]; }
};
