#pragma once
// Values the publisher sets for a release (advertising identifiers and the like). They ship with the
// game in one file the game only reads; a missing file or key reads as empty.
#include <string>

namespace bv {

struct ShippedSettings {
    std::string ad_unit;         // the interstitial advertisement unit
    std::string ad_test_device;  // the device that is shown test advertisements
};

// The file that ships with this build.
std::string shipped_settings_path();
ShippedSettings read_shipped_settings(const std::string& path);

}  // namespace bv
