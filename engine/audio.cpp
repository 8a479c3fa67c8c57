// TEMPORARY: replaced by the sound bank implementation.
#include "engine/audio.h"
namespace eng {
struct SoundBank::Impl {};
SoundBank::SoundBank() = default;
SoundBank::~SoundBank() = default;
void SoundBank::advance_step() {}
}  // namespace eng
