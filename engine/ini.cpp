#include "engine/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/file_writing.h"

namespace eng {

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string unquoted(const std::string& v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closing can be where a full disk first shows; the caller must hear of it.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

void IniFile::reload() {
    sections_.clear();
    problem_.clear();
    source_ = Source::missing;
    if (path_.empty()) return;
    // Non-blocking, so that a FIFO planted in the folder cannot hang the start.
    FileDescriptor fd(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return;
        source_ = Source::unreadable;
        problem_ = std::strerror(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        source_ = Source::unreadable;
        problem_ = "not a regular file";
        return;
    }
    if (st.st_size > kMaxBytes) {
        source_ = Source::unreadable;
        problem_ = "larger than " + std::to_string(kMaxBytes) + " bytes";
        return;
    }
    std::string text;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            source_ = Source::unreadable;
            problem_ = std::strerror(errno);
            return;
        }
        if (n == 0) break;
        text.append(buf, size_t(n));
        // The file may have grown since fstat.
        if ((long long)text.size() > kMaxBytes) {
            source_ = Source::unreadable;
            problem_ = "larger than " + std::to_string(kMaxBytes) + " bytes";
            return;
        }
    }
    source_ = Source::read;
    parse(text);
}

void IniFile::parse(const std::string& text) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, kBom.size(), kBom) == 0 ? text.substr(kBom.size()) : text);
    std::string line, section;
    // A file can be anything; only well-formed lines count, the rest is ignored.
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            size_t close = line.find(']');
            if (close != std::string::npos) section = trim(line.substr(1, close - 1));
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos || section.empty()) continue;
        std::string key = trim(line.substr(0, eq));
        if (!key.empty()) sections_[section][key] = trim(line.substr(eq + 1));
    }
}

bool IniFile::has(const std::string& section, const std::string& key) const {
    auto s = sections_.find(section);
    return s != sections_.end() && s->second.count(key);
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return fallback;
    auto k = s->second.find(key);
    return k == s->second.end() ? fallback : unquoted(k->second);
}

double IniFile::read_real(const std::string& section, const std::string& key, double fallback) const {
    const std::string text = read_string(section, key, "");
    if (text.empty()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole value must be the number: one with a NUL inside it is not "5".
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return fallback;
    return v;
}

void IniFile::write_string(const std::string& section, const std::string& key, const std::string& value) {
    sections_[section][key] = value;
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
    char buf[64];
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else
        std::snprintf(buf, sizeof buf, "%.17g", value);
    sections_[section][key] = buf;
}

std::string IniFile::serialise() const {
    std::ostringstream out;
    for (const auto& [name, keys] : sections_) {
        out << '[' << name << "]\n";
        for (const auto& [k, v] : keys) out << k << '=' << v << '\n';
    }
    return out.str();
}

bool IniFile::save() const {
    namespace fs = std::filesystem;
    // A fresh name made exclusively in the same folder: a link planted under a fixed name would
    // otherwise be followed and the file it points at overwritten.
    std::string tmp = path_ + ".XXXXXX";
    FileDescriptor fd(::mkstemp(tmp.data()));
    if (fd.get() < 0) return false;
    std::error_code ec;
    const bool written = write_all(fd.get(), serialise()) && ::fsync(fd.get()) == 0;
    if (!fd.close() || !written) {
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, path_, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    remove_stale_temporaries();
    return true;
}

void IniFile::remove_stale_temporaries() const {
    // A save killed between creating its temporary file and the rename leaves the file behind;
    // the next save clears them, so kills never pile files up in the player's folder.
    namespace fs = std::filesystem;
    const fs::path target(path_);
    const std::string prefix = target.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + long(prefix.size()), name.end(), [](unsigned char c) { return std::isalnum(c); }))
            continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

}  // namespace eng
