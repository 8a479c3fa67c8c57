#pragma once
// The sounds the game's code plays, listed as data beside the texts: a bank that lacks one is a
// fault found at start-up, not when the sound would first play in the middle of a mission.
#include <string>
#include <vector>

namespace eng {
class Assets;
class SoundBank;
}  // namespace eng

inline constexpr const char* kSoundNamesFile = "assets/texts/sound_names.json";

std::vector<std::string> sound_names_played(const eng::Assets& data);
// Throws eng::DataError naming the first sound the bank lacks.
void check_sound_bank(const eng::SoundBank& bank, const eng::Assets& data);
