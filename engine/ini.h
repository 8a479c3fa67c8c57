#pragma once
#include <map>
#include <string>

namespace eng {

// A small INI-style key-value file. Reading never fails: a missing file, section or key, or a value
// that is not a finite number, reads as the caller's default. save() replaces the file atomically
// (temporary file, then rename), so a crash never leaves half a file.
class IniFile {
public:
    // What reading found. `unreadable` is a file that is there but could not be taken in (no
    // permission, an I/O error, not a regular file, far too big): it must be left as it is, since
    // writing fresh values over it would throw away whatever it holds.
    enum class Source { missing, read, unreadable };
    // Far above any file the game writes (a few hundred bytes), far below what could stall a start.
    static constexpr long long kMaxBytes = 1 << 20;

    IniFile() = default;
    explicit IniFile(std::string path) : path_(std::move(path)) { reload(); }
    void reload();
    const std::string& path() const { return path_; }
    Source source() const { return source_; }
    // Why the file was unreadable, for the player's console.
    const std::string& problem() const { return problem_; }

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
    void parse(const std::string& text);
    void remove_stale_temporaries() const;
    std::string path_;
    Source source_ = Source::missing;
    std::string problem_;
    // Values as the file spells them, quotes included, so keys the game does not own are written
    // back byte for byte.
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace eng
