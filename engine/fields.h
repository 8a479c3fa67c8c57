#pragma once
// The creation values a kind accepts from a scene file, each bound to the member it sets. A kind
// lists them in a static `fields()`; a value the kind does not list is a fault in the scene.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/properties.h"
#include "engine/types.h"

namespace eng {

class Instance;

struct Field {
    std::string name;
    // Throws DataError saying what the value should have been when it does not fit the member.
    std::function<void(Instance&, const Properties::Value&)> set;
};
using Fields = std::vector<Field>;

namespace detail {

template <class M>
M field_value(const Properties::Value& v) {
    if constexpr (std::is_same_v<M, std::string>) {
        if (auto s = std::get_if<std::string>(&v)) return *s;
        throw DataError("expects text");
    } else if constexpr (std::is_same_v<M, bool>) {
        if (auto b = std::get_if<bool>(&v)) return *b;
        throw DataError("expects true or false");
    } else {
        static_assert(std::is_arithmetic_v<M>, "a field is a number, a switch or a text");
        if (auto d = std::get_if<double>(&v)) {
            if constexpr (std::is_integral_v<M>)
                if (*d != double(M(*d))) throw DataError("expects a whole number");
            return M(*d);
        }
        throw DataError("expects a number");
    }
}

}  // namespace detail

// field("tag", &probe::tag): the scene's "tag" value goes into the instance's `tag`.
template <class T, class M>
Field field(std::string name, M T::*member) {
    return {std::move(name), [member](Instance& i, const Properties::Value& v) {
                static_cast<T&>(i).*member = detail::field_value<M>(v);
            }};
}

}  // namespace eng
