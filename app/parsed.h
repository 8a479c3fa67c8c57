#pragma once
#include <optional>
#include <string>
#include <utility>

namespace app {

// A value read from text, or the one-line reason it could not be read.
template <class T>
class Parsed {
public:
    Parsed(T value) : value_(std::move(value)) {}
    static Parsed failure(std::string reason) {
        Parsed p;
        p.error_ = std::move(reason);
        return p;
    }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    const std::string& error() const { return error_; }

private:
    Parsed() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace app
