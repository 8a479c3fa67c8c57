#pragma once
// A weapon thrown on its way and able to come back at its thrower (a mace on a chain, an axe) is
// harmless while it is still leaving his hands. Once it has been far enough from him it carries an
// invisible copy, and the copy is what hurts him: it rides on the weapon, a sensor so that it never
// shoves it, and it goes when its own weapon goes, so no copy is ever left behind as a killer
// nobody can see.
//
//   // the weapon, in its step:
//   kit::arm_when_clear<mazasc_inv>(*this, thrower, cree, copy_id_);
//   // the weapon's removal:
//   kit::drop_copy(game(), copy_id_);
#include "engine/game.h"
#include "engine/instance.h"

namespace kit {

class armed_copy : public eng::Instance {
public:
    // The weapon counts as having left once the gap between its box and the thrower's is beyond this.
    static constexpr double kArmedBeyond = 50;
    // The copy reaches this much beyond the weapon's own box, so that a weapon that bounces off
    // the thrower in a single step is still felt by its copy.
    static constexpr double kReach = 3;

    void create() override;
    void step() override;
    // Puts the copy on the weapon with the weapon's velocity, so the step's physics carries both alike.
    void ride(eng::Instance& weapon);
    int weapon_id() const { return weapon_; }

private:
    template <class Copy>
    friend void arm_when_clear(eng::Instance&, const eng::Instance*, int&, int&);
    int weapon_ = 0;
};

// Once the weapon is clear of its thrower it gets its copy (and `cree` becomes 1); from then on
// the copy rides on it in every step.
template <class Copy>
void arm_when_clear(eng::Instance& weapon, const eng::Instance* thrower, int& cree, int& copy_id) {
    if (cree == 0 && thrower && weapon.distance_to(*thrower) > armed_copy::kArmedBeyond) {
        Copy* copy = weapon.game().template create<Copy>(weapon.x, weapon.y);
        copy->weapon_ = weapon.id();
        copy_id = copy->id();
        cree = 1;
    }
    if (cree == 1)
        if (auto* copy = static_cast<armed_copy*>(weapon.game().find_id(copy_id))) copy->ride(weapon);
}

// The weapon is going: its copy goes with it.
void drop_copy(eng::Game& g, int copy_id);

}  // namespace kit
