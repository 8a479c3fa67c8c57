#include "core/shipped_settings.h"

#include "build_config.h"
#include "engine/ini.h"

namespace bv {

std::string shipped_settings_path() {
    return std::string(eng::build::kSourceDir) + "/assets/game_settings.ini";
}

ShippedSettings read_shipped_settings(const std::string& path) {
    const eng::IniFile f(path);
    ShippedSettings s;
    s.ad_unit = f.read_string("ads", "interstitial_unit", "");
    s.ad_test_device = f.read_string("ads", "test_device", "");
    return s;
}

}  // namespace bv
