#pragma once
#include <map>
#include <string>

namespace eng {

// A small INI-style key-value file. Reading never fails: a missing file, section or key, or a value
// that is not a finite number, reads as the caller's default. save() replaces the file atomically
// (temporary file, then rename), so a crash never leaves half a file.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string path) : path_(std::move(path)) { reload(); }
    void reload();
    const std::string& path() const { return path_; }

    double read_real(const std::string& section, const std::string& key, double fallback) const;
    std::string read_string(const std::string& section, const std::string& key,
                            const std::string& fallback) const;
    void write_real(const std::string& section, const std::string& key, double value);
    void write_string(const std::string& section, const std::string& key, const std::string& value);
    bool has(const std::string& section, const std::string& key) const;
    // False when the file could not be written; the values stay in memory.
    bool save() const;
    std::string serialise() const;

private:
    std::string path_;
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace eng
