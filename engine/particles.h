#pragma once
#include <vector>

#include "engine/random.h"
#include "engine/types.h"

namespace eng {

class Canvas;
struct Sprite;

// A particle type: ranges are drawn uniformly per particle at its birth.
struct ParticleType {
    const Sprite* sprite = nullptr;  // without one a particle is a small square
    bool random_frame = false;
    double size_min = 1, size_max = 1, size_incr = 0;
    double speed_min = 0, speed_max = 0, speed_incr = 0;            // units per step
    double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;  // degrees
    double gravity = 0, gravity_dir = 270;                          // units per step², degrees
    double orient_min = 0, orient_max = 0, orient_incr = 0, orient_wiggle = 0;
    bool orient_relative = false;    // turn with the motion
    int life_min = 1, life_max = 1;  // steps
    Color color = kWhite;
    double alpha = 1;
    bool operator==(const ParticleType&) const = default;
};

class ParticleSystem {
public:
    int depth = 0;
    // Each particle keeps the settings its type had when it was emitted, so a type may change or
    // go away while its particles are still in flight.
    void emit(const ParticleType& type, double x, double y, int count, Random& rng);
    // Moves every particle one step; those that have lived their life are gone. Motion draws
    // nothing at random, so the generator is only part of the loop's common call.
    void update(Random& rng);
    void draw(Canvas& c) const;
    int size() const { return int(particles_.size()); }
    void clear();

    struct Particle {
        size_t type;  // index into the system's copies of the types
        double x, y;
        double speed, dir, size, orient;
        double hvel = 0, vvel = 0;  // what gravity has added so far
        double wiggle_phase;        // radians; each particle sways out of step with the others
        double motion_dir = 0;      // where it is heading now, degrees
        int frame, age = 0, life;
        // Degrees of sway at this age, for a wiggle of the given amplitude.
        double sway(double wiggle) const;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    size_t type_index(const ParticleType& type);
    std::vector<ParticleType> types_;
    std::vector<Particle> particles_;
};

// The built-in expanding white ring.
class RingEffects {
public:
    enum class Size { small, large };
    void add(double x, double y, Size size);
    void update();
    void draw(Canvas& c) const;
    int size() const { return int(rings_.size()); }
    void clear() { rings_.clear(); }

    struct Ring {
        double x, y, max_radius;
        int age = 0;
        double radius() const;
        double alpha() const;
    };
    const std::vector<Ring>& rings() const { return rings_; }

private:
    std::vector<Ring> rings_;
};

}  // namespace eng
