#pragma once
// Values the publisher sets for a release (advertising identifiers and the like). They ship with the
// game in one file the game only reads; a missing file or key reads as empty.
#include <string>

#include "engine/assets.h"

namespace bv {

struct ShippedSettings {
    std::string ad_unit;         // the interstitial advertisement unit
    std::string ad_test_device;  // the device that is shown test advertisements
    // Web addresses the game opens or shares; empty unless they are plain https addresses, so an
    // edited file can never make the game open a local file or another program.
    std::string store_page;  // the game's page in the store: the rate screen and the share text
    std::string terms_page;  // the terms and privacy page linked from the policy screen
    // The champion song's credit line: who plays it, and the band it pays tribute to.
    std::string song_performer;
    std::string song_tribute_to;
};

// The address itself when it is a plain https address (no blanks, no control characters), else
// empty.
std::string safe_web_address(const std::string& address);

// The file that ships with the game's data.
std::string shipped_settings_path(const eng::Assets& data);
ShippedSettings read_shipped_settings(const std::string& path);

}  // namespace bv
