/*
 * Stores kinds in registration order and finds them by name; a name can be taken once, and get
 * builds on find, turning its null into an error.
 */
#include "engine/kinds.h"

#include "engine/instance.h"

namespace eng {

Kind& KindRegistry::add_kind(const std::string& name, const Kind* parent, KindDefaults flags,
                             std::function<std::unique_ptr<Instance>()> make) {
    if (by_name_.count(name)) throw DataError("kind registered twice: " + name);
    auto k = std::make_unique<Kind>();
    k->name = name;
    k->parent = parent;
    k->defaults = flags;
    k->make = std::move(make);
    k->index = int(kinds_.size());
    // The vector may move its unique_ptrs as it grows, but the Kind stays put, so this pointer
    // remains good for the name map.
    Kind* raw = k.get();
    kinds_.push_back(std::move(k));
    by_name_[name] = raw;
    return *raw;
}

const Kind* KindRegistry::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

const Kind& KindRegistry::get(std::string_view name) const {
    const Kind* k = find(name);
    if (!k) throw DataError("unknown kind: " + std::string(name));
    return *k;
}

}  // namespace eng
