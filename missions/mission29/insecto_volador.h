#pragma once
// An insect crossing the pond along its band. Once the tongue has touched it, it is stuck and is
// pulled to the frog's mouth, where it is eaten and scores, whether the tongue is still out or not.
#include <cstdint>

#include "engine/instance.h"

namespace insect_layers_j29 {
// An insect meets only the tongue, so the insects of a band never jostle one another.
inline constexpr uint16_t kInsect = 0x0002;
inline constexpr uint16_t kTongue = 0x0004;
}  // namespace insect_layers_j29

class insecto_volador : public eng::Instance {
public:
    static constexpr double kPull = 32;  // units per step towards the mouth
    static constexpr double kEatenWithin = 10;

    double velocidad = 20;  // units per step along its band
    int pegada = 0;         // 1 once stuck to the tongue
    int sone = 0;           // 1 once its catch was heard

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override;
    void draw(eng::Canvas& c) override;

protected:
    // +1 flies right, −1 left.
    explicit insecto_volador(int heading) : heading_(heading) {}

private:
    void pull_in();
    int heading_;
};
