/*
 * Reads the list of sound names from its JSON file and compares it with a bank, stopping at the
 * first gap. Load the recipes before calling check_sound_bank, since has() sees only what the bank
 * already holds; extra sounds in the bank pass.
 */
#include "core/sound_names.h"

#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/json_file.h"
#include "engine/types.h"

std::vector<std::string> sound_names_played(const eng::Assets& data) {
    const nlohmann::json doc = eng::read_json_file(data.path(kSoundNamesFile));
    std::vector<std::string> names;
    for (const nlohmann::json& n : doc.at("sounds")) names.push_back(n.get<std::string>());
    return names;
}

void check_sound_bank(const eng::SoundBank& bank, const eng::Assets& data) {
    for (const std::string& name : sound_names_played(data))
        if (!bank.has(name))
            throw eng::DataError(std::string(kSoundNamesFile) + ": no sound recipe for " + name +
                                 " among the game's data");
}
