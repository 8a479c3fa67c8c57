#pragma once
// The two rafts. The viking's glides right and left between its turning points while play runs;
// the statue's glides the other way and keeps its own pace whatever the freeze sum (the paused
// world holds it still all the same). Kinematic: nothing the axe or the viking does shoves them.
#include "engine/instance.h"

class plataforma_j2 : public eng::Instance {
public:
    static constexpr double kTopSpeed = 5;   // units per step
    static constexpr double kSpeedUp = 0.5;  // units per step, each step

    int reversa = 0;  // 0 on its way out, 1 on its way back

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;

protected:
    // +1 for the viking's raft (it sets out to the right), −1 for the statue's.
    virtual int heading() const = 0;
    virtual bool moves_while_frozen() const = 0;
    // The marker that turns it back, and the one that sends it out again.
    virtual bool is_far_end(const eng::Instance& i) const = 0;
    virtual bool is_near_end(const eng::Instance& i) const = 0;

private:
    void turn_at(const eng::Instance& marker);
};

class plataforma1j2 : public plataforma_j2 {
protected:
    int heading() const override { return 1; }
    bool moves_while_frozen() const override { return false; }
    bool is_far_end(const eng::Instance& i) const override;
    bool is_near_end(const eng::Instance& i) const override;
};

class plataforma2j2 : public plataforma_j2 {
protected:
    int heading() const override { return -1; }
    bool moves_while_frozen() const override { return true; }
    bool is_far_end(const eng::Instance& i) const override;
    bool is_near_end(const eng::Instance& i) const override;
};
