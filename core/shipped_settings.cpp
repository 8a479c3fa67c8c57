/*
 * Reads the release values from the shipped ini file and lets the two page addresses through only
 * after a check, so callers get either an https address or an empty string.
 */
#include "core/shipped_settings.h"

#include <string_view>

#include "engine/ini.h"

namespace bv {

std::string safe_web_address(const std::string& address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size() || address.compare(0, kScheme.size(), kScheme) != 0) return "";
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        // Refuses blanks, control characters, DEL and bytes outside ASCII: 0xC3 reads as 195 after
        // the cast, so an accented letter empties the whole address.
        if (c <= ' ' || c >= 0x7f) return "";
    }
    return address;
}

std::string shipped_settings_path(const eng::Assets& data) {
    return data.path("assets/game_settings.ini");
}

ShippedSettings read_shipped_settings(const std::string& path) {
    const eng::IniFile f(path);
    ShippedSettings s;
    s.ad_unit = f.read_string("ads", "interstitial_unit", "");
    s.ad_test_device = f.read_string("ads", "test_device", "");
    s.store_page = safe_web_address(f.read_string("pages", "store", ""));
    s.terms_page = safe_web_address(f.read_string("pages", "terms", ""));
    s.song_performer = f.read_string("champion_song", "performer", "");
    s.song_tribute_to = f.read_string("champion_song", "tribute_to", "");
    return s;
}

}  // namespace bv
