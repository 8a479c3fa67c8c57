/*
 * Loads and saves the window's size and fullscreen flag in an ini file, checking each size on
 * reading so that one bad key leaves the other intact.
 */
#include "app/window_settings.h"

#include <cmath>
#include <filesystem>

#include "engine/ini.h"

namespace app {

namespace {

constexpr const char* kSection = "window";

std::string file_in(const std::string& data_dir) {
    return (std::filesystem::path(data_dir) / kWindowSettingsFile).string();
}

int size_or(const eng::IniFile& ini, const char* key, int fallback) {
    const double v = ini.read_real(kSection, key, fallback);
    // The range test comes before the cast to int, and NaN is caught by the first comparison
    // because it never equals itself: 800.5 and 319 give the fallback, 320 is kept.
    if (v != std::floor(v) || v < kSmallestWindow || v > kLargestWindow) return fallback;
    return int(v);
}

}  // namespace

eng::WindowPlacement read_window_settings(const std::string& data_dir) {
    eng::WindowPlacement p;
    if (data_dir.empty()) return p;
    const eng::IniFile ini(file_in(data_dir));
    p.width = size_or(ini, "width", p.width);
    p.height = size_or(ini, "height", p.height);
    p.fullscreen = ini.read_real(kSection, "fullscreen", 0) == 1;
    return p;
}

bool write_window_settings(const std::string& data_dir, const eng::WindowPlacement& p) {
    // With no folder there is nothing to write, which counts as success rather than failure.
    if (data_dir.empty()) return true;
    eng::IniFile ini(file_in(data_dir));
    // A file there but unreadable is left alone, as the game's own saved files are.
    if (ini.source() == eng::IniFile::Source::unreadable) return false;
    ini.write_real(kSection, "width", p.width);
    ini.write_real(kSection, "height", p.height);
    ini.write_real(kSection, "fullscreen", p.fullscreen ? 1 : 0);
    return ini.save();
}

}  // namespace app
