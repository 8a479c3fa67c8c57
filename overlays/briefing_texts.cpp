/*
 * Turns the briefings file into checked records and stops with a DataError at the first fault.
 * Loading one mission goes through loading the whole list, so a bad entry for another mission
 * makes it fail too. The records are not kept between calls.
 */
#include "overlays/briefing_texts.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/saved_files.h"
#include "engine/json_file.h"
#include "engine/types.h"

using nlohmann::json;

namespace {

// A missing key and a value of another type are refused alike, but an empty text passes.
std::string text_field(const json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key) || !entry.at(key).is_string())
        throw eng::DataError(where + ": \"" + key + "\" is missing or not a text");
    return entry.at(key).get<std::string>();
}

Briefing read_entry(const json& entry, const std::string& path, size_t index) {
    // Until the mission number is known, a fault can only be placed by its index, counted from 0;
    // later messages name the mission.
    const std::string at_entry = path + ": entry " + std::to_string(index);
    if (!entry.is_object()) throw eng::DataError(at_entry + " is not an object");
    const json* n = entry.contains("n") ? &entry.at("n") : nullptr;
    // A number written as 3.0 is refused too, since the JSON library holds it as floating point.
    if (!n || !n->is_number_integer())
        throw eng::DataError(at_entry + ": \"n\" is missing or not a whole number");
    Briefing b;
    b.n = n->get<int>();
    const std::string at_mission = path + ": mission " + std::to_string(b.n);
    if (b.n < 1 || b.n > bv::kMissions) throw eng::DataError(at_mission + " is not a mission number");
    b.title = text_field(entry, "title", at_mission);
    b.es = text_field(entry, "es", at_mission);
    b.en = text_field(entry, "en", at_mission);
    return b;
}

}  // namespace

std::string briefings_path(const eng::Assets& data) {
    return data.path("assets/texts/briefings.json");
}

std::vector<Briefing> load_briefings(const std::string& path) {
    const json doc = eng::read_json_file(path);
    if (!doc.is_object() || !doc.contains("missions") || !doc.at("missions").is_array())
        throw eng::DataError(path + ": no \"missions\" list");
    std::vector<Briefing> out;
    std::set<int> seen;
    const json& missions = doc.at("missions");
    for (size_t k = 0; k < missions.size(); ++k) {
        Briefing b = read_entry(missions[k], path, k);
        // insert reports false for a number already seen. Without this check load_briefing would
        // quietly take the first of two entries.
        if (!seen.insert(b.n).second)
            throw eng::DataError(path + ": mission " + std::to_string(b.n) + " appears twice");
        out.push_back(std::move(b));
    }
    return out;
}

Briefing load_briefing(const std::string& path, int n) {
    // The list is a temporary that lives until the loop ends, so the match can be moved out
    // instead of copied.
    for (Briefing& b : load_briefings(path))
        if (b.n == n) return std::move(b);
    throw eng::DataError(path + ": no briefing for mission " + std::to_string(n));
}
