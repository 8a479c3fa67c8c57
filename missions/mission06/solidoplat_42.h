#pragma once
// What a platform carries: two mirrored ramps that slope down to its hole and the blocks at the
// ends of the widest deck. Each is a body of its own, joined to the platform so it cannot turn.
#include "engine/instance.h"

class pieza_plataforma_42 : public eng::Instance {
public:
    void create() override;

protected:
    // The ramps' slopes are drawn shapes; a block is its sprite's box.
    virtual bool sloped() const = 0;
    virtual bool mirrored() const { return false; }
};

// The left ramp: steep on the outside, a slope down to the hole on the inside.
class solidoplat_42 : public pieza_plataforma_42 {
protected:
    bool sloped() const override { return true; }
};

// The right ramp, the left one's mirror image.
class solidoplat2_42 : public pieza_plataforma_42 {
protected:
    bool sloped() const override { return true; }
    bool mirrored() const override { return true; }
};

// A block standing at an end of the deck.
class solidoplat3_42 : public pieza_plataforma_42 {
protected:
    bool sloped() const override { return false; }
};
