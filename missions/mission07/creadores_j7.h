#pragma once
// The two unseen hands that fill the field: one keeps about 50 barrels, cacti and stones standing
// in the middle, the other up to two bottles on the far side. Each hops to a random spot every
// step, fills its area once at the start of play, one thing a step, then tops it up now and then,
// always only on a spot with room around it: its sprite's box is the room a new thing needs.
#include "engine/instance.h"

struct SourceRules {
    double left, right, top, bottom;  // where it may put things (their positions)
    double hop_while_at_most;         // it looks for a new spot only while this few stand
    double first_fill;                // the start-of-play fill runs until this many stand
    double top_up_below;              // its timer adds one while fewer stand
};

class source_j7 : public eng::Instance {
public:
    double creeiniciales = 0;  // 1 once the first fill is done
    double cuantas = 0;        // how many of its things stand

    void create() override;
    void timer(int index) override;
    void step() override;

protected:
    explicit source_j7(SourceRules rules) : rules_(rules) {}
    virtual void make_one() = 0;
    virtual int count_standing() const = 0;

private:
    // Free: its box, moved 5 units left, right, up or down, overlaps nothing solid in any case.
    bool spot_free() const;
    SourceRules rules_;
};

class creadordecosasj6 : public source_j7 {
public:
    creadordecosasj6() : source_j7({260, 1000, 170, 560, 50, 50, 50}) {}

protected:
    void make_one() override;  // a barrel, a cactus or a stone, picked evenly
    int count_standing() const override;
};

class creador_bottellas : public source_j7 {
public:
    creador_bottellas() : source_j7({1000, 1200, 170, 560, 1, 1, 2}) {}

protected:
    void make_one() override;
    int count_standing() const override;
};
