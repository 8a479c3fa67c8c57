/*
 * Simulates and draws short-lived particles. Emitting files the type's settings in types_ and
 * rolls each particle's starting values from its ranges; every update then moves and ages the
 * particles and drops the expired ones, and drawing only reads the result. Particles refer to
 * their settings by index, so types_ may only grow until the last particle is gone.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/sprites.h"

namespace eng {

namespace {
// A full sway takes about two thirds of a second: quick enough to read as flutter.
constexpr double kWigglePeriodSteps = 40;
// Side of the square drawn for a particle without a sprite, at size 1.
constexpr double kPlainParticleSide = 8;
}  // namespace

// Swings between -wiggle and +wiggle: with a wiggle of 10 and phase 0 it gives 10 at age 10 and
// -10 at age 30.
double ParticleSystem::Particle::sway(double wiggle) const {
    return wiggle * std::sin(wiggle_phase + 2 * kPi * age / kWigglePeriodSteps);
}

// Compares by value, so a type edited between two emits gets a new entry while older particles
// keep theirs.
size_t ParticleSystem::type_index(const ParticleType& type) {
    auto it = std::find(types_.begin(), types_.end(), type);
    if (it != types_.end()) return size_t(it - types_.begin());
    types_.push_back(type);
    return types_.size() - 1;
}

void ParticleSystem::emit(const ParticleType& type, double x, double y, int count, Random& rng) {
    if (count <= 0) return;
    const size_t t = type_index(type);
    for (int k = 0; k < count; ++k) {
        Particle p{};
        p.type = t;
        p.x = x;
        p.y = y;
        p.frame = type.random_frame && type.sprite ? rng.irange(0, type.sprite->frames() - 1) : 0;
        p.size = rng.range(type.size_min, type.size_max);
        p.speed = std::max(0.0, rng.range(type.speed_min, type.speed_max));
        p.dir = rng.range(type.dir_min, type.dir_max);
        p.orient = rng.range(type.orient_min, type.orient_max);
        p.life = rng.irange(type.life_min, type.life_max);
        p.wiggle_phase = rng.range(0, 2 * kPi);
        p.motion_dir = p.dir;
        particles_.push_back(p);
    }
}

void ParticleSystem::update(Random&) {
    for (Particle& p : particles_) {
        const ParticleType& type = types_[p.type];
        const double heading = p.dir + p.sway(type.dir_wiggle);
        // Gravity builds up apart from speed, so clamping speed at 0 never stops a fall: a gravity
        // of 0.5 adds 1.5 units per step by the third update.
        p.hvel += lengthdir_x(type.gravity, type.gravity_dir);
        p.vvel += lengthdir_y(type.gravity, type.gravity_dir);
        const double vx = lengthdir_x(p.speed, heading) + p.hvel;
        const double vy = lengthdir_y(p.speed, heading) + p.vvel;
        p.x += vx;
        p.y += vy;
        // Without movement there is no direction to measure, so the last one stays.
        if (vx != 0 || vy != 0) p.motion_dir = point_direction(0, 0, vx, vy);
        p.speed = std::max(0.0, p.speed + type.speed_incr);
        p.dir += type.dir_incr;
        p.size = std::max(0.0, p.size + type.size_incr);
        p.orient += type.orient_incr;
        ++p.age;
    }
    // Age has already been raised, so a life of 1 allows exactly one move.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // The copies of the types are kept only while something uses them.
    if (particles_.empty()) types_.clear();
}

void ParticleSystem::draw(Canvas& c) const {
    for (const Particle& p : particles_) {
        const ParticleType& type = types_[p.type];
        const double angle =
            (type.orient_relative ? p.motion_dir : 0) + p.orient + p.sway(type.orient_wiggle);
        if (type.sprite) {
            c.sprite(*type.sprite, p.frame, p.x, p.y, p.size, p.size, angle, type.color, type.alpha);
            continue;
        }
        const double half = kPlainParticleSide * p.size / 2;
        // A line as long as it is thick makes the square: size 1 gives a half of 4, so 8 by 8,
        // turned by the angle.
        c.line(p.x - lengthdir_x(half, angle), p.y - lengthdir_y(half, angle), p.x + lengthdir_x(half, angle),
               p.y + lengthdir_y(half, angle), 2 * half, type.color, type.alpha);
    }
}

void ParticleSystem::clear() {
    particles_.clear();
    types_.clear();
}

}  // namespace eng
