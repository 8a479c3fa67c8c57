/*
 * Holds named values of three kinds and reads them back leniently: a missing name or a value of an
 * unfit kind gives the caller's fallback, not an error.
 */
#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// Creation values of a placed instance, as a scene file gives them.
class Properties {
public:
    using Value = std::variant<double, bool, std::string>;
    // A name set twice keeps the later value.
    void set(std::string name, Value v) { values_[std::move(name)] = std::move(v); }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    double number(const std::string& name, double fallback) const;
    std::string text(const std::string& name, const std::string& fallback) const;
    const std::map<std::string, Value>& all() const { return values_; }

private:
    std::map<std::string, Value> values_;
};

inline double Properties::number(const std::string& name, double fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto d = std::get_if<double>(&it->second)) return *d;
    // A flag reads as 1 or 0, but text() has no such conversion: for a number or a flag it returns
    // the fallback.
    if (auto b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return fallback;
}

inline std::string Properties::text(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

}  // namespace eng
