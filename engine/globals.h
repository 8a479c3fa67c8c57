#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// The game's globals, exposed by name so tools (the control protocol's state and set) can reach them.
// The game derives its own struct from this and exposes each field once, in its constructor.
class GlobalTable {
public:
    using Value = std::variant<double, std::string>;
    virtual ~GlobalTable() = default;
    GlobalTable() = default;
    GlobalTable(const GlobalTable&) = delete;
    GlobalTable& operator=(const GlobalTable&) = delete;

    std::optional<Value> get(const std::string& name) const;
    // False when the name is unknown or the value's type does not fit.
    bool set(const std::string& name, const Value& v);
    std::vector<std::string> names() const;

protected:
    void expose(std::string name, double& field) { entries_.push_back({std::move(name), &field, nullptr}); }
    void expose(std::string name, std::string& field) {
        entries_.push_back({std::move(name), nullptr, &field});
    }

private:
    struct Entry {
        std::string name;
        double* number;
        std::string* text;
    };
    const Entry* find(const std::string& name) const;
    std::vector<Entry> entries_;
};

}  // namespace eng
