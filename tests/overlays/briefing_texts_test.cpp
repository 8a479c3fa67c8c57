// The briefing texts are our own data: a fault in them names the file and the mission.
#include "overlays/briefing_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/types.h"
#include "overlay_fixture.h"

namespace {

std::string fixture(const std::string& name) {
    return testdata::source_file("tests/overlays/fixtures/" + name);
}

TEST(OverlayBriefingTexts, LoadsEachMissionAndPicksThePanelByLanguage) {
    const Briefing b = load_briefing(fixture("briefings_two.json"), 80);
    EXPECT_EQ(b.n, 80);
    EXPECT_EQ(b.title, "ASTRONAUT");
    EXPECT_EQ(b.panel(0), "MISIÓN:\r\n¿LLEGARÁS?\r\nAÑO LUZ");
    EXPECT_EQ(b.panel(1), "MISSION:\r\nWILL YOU MAKE IT?\r\n");
    EXPECT_EQ(load_briefings(fixture("briefings_two.json")).size(), 2u);
}

TEST(OverlayBriefingTexts, FaultsNameTheFileAndTheMission) {
    struct Case {
        const char* file;
        int mission;
        const char* says;  // part of the message besides the file's name
    };
    const Case cases[] = {
        {"briefings_two.json", 12, "mission 12"},  // a mission with no briefing
        {"no_such_file.json", 1, "cannot be read"},
        {"briefings_truncated.json", 1, "not valid JSON"},
        {"briefings_no_list.json", 1, "\"missions\""},
        {"briefings_no_spanish.json", 1, "mission 7: \"es\""},  // a fault anywhere in the file is caught
        {"briefings_twice.json", 4, "mission 4 appears twice"},
        {"briefings_out_of_range.json", 1, "mission 81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            load_briefing(fixture(c.file), c.mission);
            ADD_FAILURE() << "no DataError";
        } catch (const eng::DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.file), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

}  // namespace
