#pragma once
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/types.h"

namespace eng {

class GlobalTable;

// Globals one part of the game declares in its own folder (a mission's own values), so that the
// shared struct does not grow with every mission. The table owns a block for the whole run: its
// values are never reset unless its owner resets them.
struct GlobalBlock {
    virtual ~GlobalBlock() = default;
    // Exposes each field once, by its name.
    virtual void expose(GlobalTable& table) = 0;
};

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

    // Adds block B (once; a second add is a fault) and lists its fields after those already there.
    template <class B>
    B& add_block() {
        const std::type_index type(typeid(B));
        if (blocks_.count(type)) throw DataError(std::string("globals block added twice: ") + typeid(B).name());
        auto block = std::make_unique<B>();
        // A block that clashes leaves nothing behind: no entry may point into a block not kept.
        const size_t before = entries_.size();
        try {
            block->expose(*this);
        } catch (...) {
            entries_.resize(before);
            throw;
        }
        B& kept = *block;
        blocks_[type] = std::move(block);
        return kept;
    }
    template <class B>
    B& block() const {
        auto it = blocks_.find(std::type_index(typeid(B)));
        if (it == blocks_.end()) throw DataError(std::string("globals block not added: ") + typeid(B).name());
        return static_cast<B&>(*it->second);
    }

    // A name given twice is a fault: tools could reach only the first.
    void expose(std::string name, double& field) { add_entry({std::move(name), &field, nullptr}); }
    void expose(std::string name, std::string& field) { add_entry({std::move(name), nullptr, &field}); }

private:
    struct Entry {
        std::string name;
        double* number;
        std::string* text;
    };
    const Entry* find(const std::string& name) const;
    void add_entry(Entry e);
    std::vector<Entry> entries_;
    std::unordered_map<std::type_index, std::unique_ptr<GlobalBlock>> blocks_;
};

}  // namespace eng
