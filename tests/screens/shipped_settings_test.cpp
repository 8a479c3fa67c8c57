// The addresses the game opens or shares come from a file that ships with it; whatever that file
// holds, only a plain https address ever reaches the browser.
#include "core/shipped_settings.h"

#include <gtest/gtest.h>

#include "screens_fixture.h"

namespace {

TEST(ShippedSettings, OnlyPlainHttpsAddressesAreKept) {
    struct Case {
        std::string address, kept;
    };
    const Case cases[] = {
        {"https://store.example/apps/details?id=app.brindavo",
         "https://store.example/apps/details?id=app.brindavo"},
        {"http://store.example/brindavo", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://", ""},
        {"https://store.example/a b", ""},
        {"https://store.example/\x01", ""},
        {"https://store.example/caf\xc3\xa9", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(bv::safe_web_address(c.address), c.kept) << c.address;
}

TEST(ShippedSettings, ReadsTheAddressesAndDropsAnUnsafeOne) {
    screentest::DataDir dir;
    dir.write("settings.ini",
              "[ads]\ninterstitial_unit=unit-7\n[pages]\nstore=https://store.example/x?id=1&hl=es\n"
              "terms=file:///home/player/notes\n");
    const bv::ShippedSettings s = bv::read_shipped_settings(dir.file("settings.ini"));
    EXPECT_EQ(s.ad_unit, "unit-7");
    EXPECT_EQ(s.store_page, "https://store.example/x?id=1&hl=es");
    EXPECT_EQ(s.terms_page, "");
}

TEST(ShippedSettings, TheGameShipsWithBothAddresses) {
    const bv::ShippedSettings s = bv::read_shipped_settings(bv::shipped_settings_path(testdata::game()));
    EXPECT_FALSE(s.store_page.empty());
    EXPECT_FALSE(s.terms_page.empty());
}

}  // namespace
