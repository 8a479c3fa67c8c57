/*
 * Writes the registry's kinds as a JSON object keyed by kind name, in the registry's order because
 * ordered_json keeps insertion order.
 */
#include "app/kind_table.h"

#include <nlohmann/json.hpp>

namespace app {

std::string kinds_json(const eng::KindRegistry& kinds) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& k : kinds.all()) {
        nlohmann::ordered_json parents = nlohmann::ordered_json::array();
        // Walks up from the direct parent, so the nearest ancestor comes first and a kind without
        // a parent gets an empty array.
        for (const eng::Kind* p = k->parent; p; p = p->parent) parents.push_back(p->name);
        nlohmann::ordered_json fields = nlohmann::ordered_json::array();
        for (const eng::Field& f : k->fields) fields.push_back(f.name);
        out[k->name] = {{"sprite", k->defaults.sprite},
                        {"depth", k->defaults.depth},
                        {"anim_speed", k->defaults.anim_speed},
                        {"solid", k->defaults.solid},
                        {"parents", parents},
                        {"fields", fields}};
    }
    return out.dump(2);
}

}  // namespace app
