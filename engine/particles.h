#pragma once
#include <vector>

#include "engine/random.h"
#include "engine/types.h"

namespace eng {

class Canvas;
struct Sprite;

// A particle type: ranges are drawn uniformly per particle at its birth.
struct ParticleType {
    const Sprite* sprite = nullptr;
    bool random_frame = false;
    double size_min = 1, size_max = 1, size_incr = 0;
    double speed_min = 0, speed_max = 0, speed_incr = 0;       // units per step
    double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;  // degrees
    double gravity = 0, gravity_dir = 270;                     // units per step², degrees
    double orient_min = 0, orient_max = 0, orient_incr = 0, orient_wiggle = 0;
    bool orient_relative = false;  // turn with the motion
    int life_min = 1, life_max = 1;  // steps
    Color color = kWhite;
    double alpha = 1;
};

class ParticleSystem {
public:
    int depth = 0;
    void emit(const ParticleType& type, double x, double y, int count, Random& rng);
    void update(Random& rng);
    void draw(Canvas& c) const;
    int size() const { return int(particles_.size()); }
    void clear() { particles_.clear(); }

private:
    struct Particle {
        const ParticleType* type;
        double x, y, speed, dir, size, orient, hvel = 0, vvel = 0;
        int frame, age = 0, life;
        double wiggle_phase;
    };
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

private:
    struct Ring {
        double x, y, max_radius;
        int age = 0, life;
    };
    std::vector<Ring> rings_;
};

}  // namespace eng
