#pragma once
// The platforms that rise out of the water carrying a hole. All five kinds behave alike and
// differ in their shape and what they carry; "a platform" is any of them.
#include <vector>

#include "engine/instance.h"

struct PlatformLayout {
    enum class Piece { left_ramp, right_ramp, block };
    struct Placed {
        Piece piece;
        double dx, dy;  // from the platform's position
    };
    // The deck the ball lands on and the column under it, from the platform's position.
    double deck_half_width, deck_top, deck_thickness, column_half_width, column_bottom;
    std::vector<Placed> pieces;
    double hole_dx, hole_dy;
};

class plataforma_42 : public eng::Instance {
public:
    int movimiento = 1;  // 1 rising, 2 sinking, 0 resting
    double miyfinal = 0;
    int llegueatope = 0;
    int sonar = 0;  // 0 no rumble yet, 1 played for the rise, 2 for the sinking
    double miancho = 0;

    void create() override;
    void step() override;
    void removal() override;

    virtual const PlatformLayout& layout() const = 0;

private:
    void build_pieces();
    std::vector<int> pieces_;  // ids of the ramps and blocks it carries
    int hole_ = 0;
};

class plataforma1_42 : public plataforma_42 {
public:
    const PlatformLayout& layout() const override;
};
class plataforma2_42 : public plataforma_42 {
public:
    const PlatformLayout& layout() const override;
};
class plataforma3_42 : public plataforma_42 {
public:
    const PlatformLayout& layout() const override;
};
class plataforma4_42 : public plataforma_42 {
public:
    const PlatformLayout& layout() const override;
};
class plataforma5_42 : public plataforma_42 {
public:
    const PlatformLayout& layout() const override;
};
