#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/fields.h"
#include "engine/types.h"

namespace eng {

class Instance;
class KindRegistry;

// What every instance of a kind starts with, said once where the kind is registered.
struct KindDefaults {
    std::string sprite{};  // empty: none
    int depth = 0;         // a smaller depth draws later, on top
    double anim_speed = 1;
    // Free-place tests look only at solid kinds.
    bool solid = false;
    // Box-overlap contacts for instances without a body (bodies report through the physics world).
    bool box_contacts = false;
};

struct Kind {
    std::string name;
    const Kind* parent = nullptr;
    KindDefaults defaults;
    Fields fields;  // the creation values a scene may give it
    std::function<std::unique_ptr<Instance>()> make;
    int index = 0;
    // The registry the kind belongs to, so that an instance can ask about kinds by their class.
    const KindRegistry* registry = nullptr;

    // True for this kind and every kind derived from it.
    const Field* field(std::string_view field_name) const {
        for (const Field& f : fields)
            if (f.name == field_name) return &f;
        return nullptr;
    }

    bool is_a(const Kind* other) const {
        for (const Kind* k = this; k; k = k->parent)
            if (k == other) return true;
        return false;
    }
};

// Kinds by name, each with its parent; "any platform" is a query on the parent.
class KindRegistry {
public:
    // Registers class T under the game's name for it. A parent kind must be a base class of T, so that
    // a query on the parent can hand out its children as the parent's type. T's static `fields()`,
    // when it has one (its own or a base class's), lists the values a scene may give it. An abstract
    // T is a kind that exists only to be asked about ("any platform"): creating one is a DataError.
    template <class T, class Parent = void>
    const Kind& add(const std::string& name, KindDefaults flags = {}) {
        const Kind* parent = nullptr;
        if constexpr (!std::is_void_v<Parent>) {
            static_assert(std::is_base_of_v<Parent, T>, "a kind's parent must be its base class");
            parent = &of<Parent>();
        }
        std::function<std::unique_ptr<Instance>()> make;
        if constexpr (std::is_abstract_v<T>)
            make = [name]() -> std::unique_ptr<Instance> {
                throw DataError("kind " + name + " is only a parent: create one of its children");
            };
        else
            make = [] { return std::unique_ptr<Instance>(new T()); };
        Kind& k = add_kind(name, parent, flags, std::move(make));
        if constexpr (requires { T::fields(); }) k.fields = T::fields();
        by_type_[std::type_index(typeid(T))] = &k;
        return k;
    }

    const Kind* find(std::string_view name) const;
    // Throws DataError naming the kind when it is unknown.
    const Kind& get(std::string_view name) const;
    template <class T>
    const Kind& of() const {
        auto it = by_type_.find(std::type_index(typeid(T)));
        if (it == by_type_.end()) throw DataError(std::string("kind not registered: ") + typeid(T).name());
        return *it->second;
    }
    const std::vector<std::unique_ptr<Kind>>& all() const { return kinds_; }

private:
    Kind& add_kind(const std::string& name, const Kind* parent, KindDefaults flags,
                   std::function<std::unique_ptr<Instance>()> make);
    std::vector<std::unique_ptr<Kind>> kinds_;
    std::unordered_map<std::string, Kind*> by_name_;
    std::unordered_map<std::type_index, Kind*> by_type_;
};

}  // namespace eng
