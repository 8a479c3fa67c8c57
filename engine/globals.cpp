/*
 * Reads and writes named variables through a list of entries, each pointing to a number or a text,
 * so a value set here lands directly in the exposed field. Lookups walk the list in the order the
 * names were exposed.
 */
#include "engine/globals.h"

namespace eng {

const GlobalTable::Entry* GlobalTable::find(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

void GlobalTable::add_entry(Entry e) {
    if (find(e.name)) throw DataError("global exposed twice: " + e.name);
    entries_.push_back(std::move(e));
}

std::optional<GlobalTable::Value> GlobalTable::get(const std::string& name) const {
    const Entry* e = find(name);
    if (!e) return std::nullopt;
    if (e->number) return Value(*e->number);
    return Value(*e->text);
}

bool GlobalTable::set(const std::string& name, const Value& v) {
    const Entry* e = find(name);
    if (!e) return false;
    if (e->number) {
        if (auto d = std::get_if<double>(&v)) {
            *e->number = *d;
            return true;
        }
        return false;
    }
    // A number given to a text field is stored as std::to_string prints it: 5 becomes "5.000000".
    if (auto s = std::get_if<std::string>(&v)) *e->text = *s;
    else *e->text = std::to_string(std::get<double>(v));
    return true;
}

std::vector<std::string> GlobalTable::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

}  // namespace eng
