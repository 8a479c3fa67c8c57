#include "core/saved_files.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/ini.h"
#include "engine/types.h"

namespace bv {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// Saved positions farther out than this were not left by the hub; they would throw a block into
// the physics world where it can never come back from.
constexpr double kFarthestPosition = 10000;

// A file that is there but cannot be read is never replaced (that would throw away six wins over
// a permission slip); the player hears why on the console, the game plays on with defaults.
eng::IniFile open(const std::string& path) {
    eng::IniFile f(path);
    if (f.source() == eng::IniFile::Source::unreadable)
        std::cerr << "brindavo: cannot read " << path << " (" << f.problem() << "); it is left as it is\n";
    return f;
}

eng::IniFile open_for_reading(const Storage& s, const std::string& file_name) {
    const auto path = s.path_of(file_name);
    return path ? open(*path) : eng::IniFile();
}

bool is_whole_in(double v, double lo, double hi) {
    return v >= lo && v <= hi && v == std::floor(v);
}

// A switch is 0 or 1; anything else in the file reads as the default.
double read_switch(const eng::IniFile& f, const char* section, const char* key, double fallback) {
    const double v = f.read_real(section, key, fallback);
    return v == 0 || v == 1 ? v : fallback;
}

double read_position(const eng::IniFile& f, const char* section, const std::string& key) {
    const double v = f.read_real(section, key, 0);
    return std::fabs(v) <= kFarthestPosition ? v : 0;
}

// Loads the file as it is now, applies the change and saves it whole, so keys the change does not
// touch survive and a crash mid-write leaves the old file in place.
template <class Change>
bool rewrite(const Storage& s, const std::string& file_name, Change&& change) {
    const auto path = s.path_of(file_name);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ec);
    eng::IniFile f = open(*path);
    if (f.source() == eng::IniFile::Source::unreadable) return false;
    change(f);
    if (!f.save()) return false;
    s.written();
    return true;
}

std::string block_key(int k, const char* suffix = "") {
    return "bloque" + std::to_string(k) + suffix;
}

}  // namespace

// ---------------------------------------------------------------- settings

Settings read_settings(const Storage& s) {
    const eng::IniFile f = open_for_reading(s, kSettingsFile);
    Settings out;
    out.snd = read_switch(f, "bv", "snd", 1);
    out.msc = read_switch(f, "bv", "msc", 1);
    return out;
}

bool write_settings(const Storage& s, const Settings& values) {
    return rewrite(s, kSettingsFile, [&](eng::IniFile& f) {
        f.write_real("bv", "snd", values.snd);
        f.write_real("bv", "msc", values.msc);
    });
}

// ---------------------------------------------------------------- hub progress

HubProgress::HubProgress() {
    for (int k = 1; k <= kHubBlocks; ++k) bloque[k] = k;
}

HubProgress read_hub_progress(const Storage& s, const std::string& file_name) {
    HubProgress out;
    const eng::IniFile f = open_for_reading(s, file_name);

    const double q = f.read_real("bloques", "quecrear", kHubBlocks);
    out.quecrear = is_whole_in(q, kHubBlocks, kHighestBlockNumber) ? q : kHubBlocks;

    for (int k = 1; k <= kHubBlocks; ++k) {
        const std::string key = block_key(k);
        // A missing key is a block the file never spoke of: it keeps its fresh mission. A key that
        // is there but unusable is a block we cannot trust with a mission.
        if (!f.has("bloques", key)) continue;
        const double v = f.read_real("bloques", key, kNotANumber);
        out.bloque[k] = is_whole_in(v, 1, kHighestBlockNumber) ? v : kNoMissionBlock;
    }
    for (int k = 1; k <= kHubBlocks; ++k) {
        out.bloque_x[k] = read_position(f, "bloquesub", block_key(k, "x"));
        out.bloque_y[k] = read_position(f, "bloquesub", block_key(k, "y"));
    }
    out.barrainfox = read_position(f, "barrainfo", "barrainfox");
    out.barrainfoy = read_position(f, "barrainfo", "barrainfoy");
    return out;
}

bool write_hub_progress(const Storage& s, const std::string& file_name, const HubSave& save) {
    for (const HubBlockSave& b : save.blocks)
        if (b.k < 1 || b.k > kHubBlocks)
            throw eng::DataError("hub block number out of range: " + std::to_string(b.k));
    return rewrite(s, file_name, [&](eng::IniFile& f) {
        f.write_real("bloques", "quecrear", save.quecrear);
        if (save.barrainfo) {
            f.write_real("barrainfo", "barrainfox", save.barrainfo->first);
            f.write_real("barrainfo", "barrainfoy", save.barrainfo->second);
        }
        for (const HubBlockSave& b : save.blocks) {
            f.write_real("bloques", block_key(b.k), b.juego);
            f.write_real("bloquesub", block_key(b.k, "x"), b.x);
            f.write_real("bloquesub", block_key(b.k, "y"), b.y);
        }
    });
}

bool write_hub_reset(const Storage& s, const std::string& file_name) {
    return rewrite(s, file_name, [](eng::IniFile& f) {
        f.write_real("bloques", "quecrear", kHubBlocks);
        for (int k = 1; k <= kHubBlocks; ++k) f.write_real("bloques", block_key(k), k);
    });
}

// ---------------------------------------------------------------- policy

double read_policy(const Storage& s) {
    return read_switch(open_for_reading(s, kPolicyFile), "politica", "aceptada", 0);
}

bool write_policy(const Storage& s, double aceptada) {
    return rewrite(s, kPolicyFile, [&](eng::IniFile& f) { f.write_real("politica", "aceptada", aceptada); });
}

}  // namespace bv
