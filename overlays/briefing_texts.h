#pragma once
// The mission briefings are data: one title and a Spanish and an English panel text per mission,
// in assets/texts/briefings.json. A fault in that file is ours, so it is never defaulted.
#include <string>
#include <vector>

#include "engine/assets.h"

struct Briefing {
    int n = 0;          // the mission's number
    std::string title;  // shown in both languages
    std::string es, en;
    // The panel text for the global idioma (0 Spanish, anything else English).
    const std::string& panel(double idioma) const { return idioma == 0 ? es : en; }
};

// The file the game ships.
std::string briefings_path(const eng::Assets& data);
// Every briefing in the file, checked for form; throws DataError naming the file and the mission
// (or the entry) at fault.
std::vector<Briefing> load_briefings(const std::string& path);
// Mission n's briefing; throws DataError naming the file and the mission when it has none.
Briefing load_briefing(const std::string& path, int n);
