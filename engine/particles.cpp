// TEMPORARY: replaced by the particle implementation.
#include "engine/particles.h"
namespace eng {
void ParticleSystem::update(Random&) {}
void ParticleSystem::draw(Canvas&) const {}
void RingEffects::update() {}
void RingEffects::draw(Canvas&) const {}
}  // namespace eng
