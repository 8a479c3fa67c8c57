#pragma once
// What the privacy-policy screen says, in Spanish and English, from assets/texts/policy.json. A
// fault in that file is ours, so it is never defaulted.
#include <string>

#include "engine/assets.h"

struct PolicyTexts {
    std::string title;
    std::string body;    // lines separated by '\n'
    std::string accept;  // beside the tick box
    std::string terms;   // the link to the full terms
    std::string play;    // on the play button
};

// The file the game ships.
std::string policy_texts_path(const eng::Assets& data);
// The texts for the global idioma (0 Spanish, anything else English); throws DataError naming the
// file and the text at fault.
PolicyTexts load_policy_texts(const std::string& path, double idioma);
