// The briefing panel types its text verbatim into a fixed panel, in a display face that is read
// as all capitals: a lower-case letter, an over-long line or a missing break shows on screen as
// a broken briefing, and a Spanish text whose numbers differ from the English one tells one of
// the two players the wrong goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/data_roots.h"

namespace {

constexpr int kMissions = 80;
constexpr std::size_t kMaxLineChars = 50;

nlohmann::json load_briefings() {
    std::ifstream in(testdata::game().path("assets/texts/briefings.json"));
    if (!in) return {};
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Characters as the typewriter counts them: every byte that does not continue a UTF-8 sequence.
std::size_t utf8_chars(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Upper-cases ASCII and the Latin-1 letters (á é í ó ú ñ ü and their kin are C3 A0..BE, their
// capitals 0x20 lower; C3 B7 is the division sign and has no case).
std::string to_upper(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            s[i] = static_cast<char>(c - 0x20);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return s;
}

bool in_capitals(const std::string& s) { return s == to_upper(s); }

std::vector<std::string> split_crlf(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find("\r\n", start)) != std::string::npos; start = at + 2)
        parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}

std::vector<std::string> digit_runs(const std::vector<std::string>& lines) {
    std::vector<std::string> runs;
    for (const std::string& line : lines) {
        std::string run;
        for (char c : line + ' ') {
            if (c >= '0' && c <= '9') {
                run += c;
            } else if (!run.empty()) {
                runs.push_back(run);
                run.clear();
            }
        }
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

struct Language {
    const char* key;
    const char* header;
};
constexpr Language kLanguages[] = {{"es", "MISIÓN:"}, {"en", "MISSION:"}};

// The two goal lines of a panel text, or nothing (with failures reported) if its form is wrong.
std::vector<std::string> goal_lines(const nlohmann::json& mission, const Language& lang) {
    SCOPED_TRACE(lang.key);
    if (!mission.contains(lang.key) || !mission[lang.key].is_string()) {
        ADD_FAILURE() << "no text";
        return {};
    }
    const std::vector<std::string> lines = split_crlf(mission[lang.key].get<std::string>());
    if (lines.size() != 3) {
        ADD_FAILURE() << "expected 3 lines, got " << lines.size();
        return {};
    }
    EXPECT_EQ(lines[0], lang.header);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(line);
        EXPECT_FALSE(line.empty());
        // A lone CR or LF, or a '#', would also break the line on screen.
        EXPECT_EQ(line.find_first_of("\r\n#"), std::string::npos);
        EXPECT_TRUE(in_capitals(line));
        EXPECT_LE(utf8_chars(line), kMaxLineChars);
    }
    return {lines.begin() + 1, lines.end()};
}

class BriefingTexts : public ::testing::Test {
protected:
    nlohmann::json missions;
    void SetUp() override {
        const nlohmann::json doc = load_briefings();
        ASSERT_TRUE(doc.is_object()) << "assets/texts/briefings.json is missing or not valid JSON";
        ASSERT_TRUE(doc.contains("missions") && doc["missions"].is_array());
        missions = doc["missions"];
    }
};

}  // namespace

// Guards the checks below against passing vacuously on accented lower case or byte counts.
TEST(BriefingTextHelpers, CapitalsAndLengthsAreJudgedPerCharacter) {
    EXPECT_TRUE(in_capitals("¡NO DEJES CAER LAS BOMBAS! ÁÉÍÓÚÑÜ ¿10?"));
    for (const char* lower : {"a", "á", "é", "í", "ó", "ú", "ñ", "ü"}) {
        SCOPED_TRACE(lower);
        EXPECT_FALSE(in_capitals(std::string("MISIÓN ") + lower));
    }
    EXPECT_EQ(utf8_chars("MISIÓN: ¡AÑO!"), 13u);
    EXPECT_EQ(split_crlf("A\r\nB\r\n").size(), 3u);
    EXPECT_EQ(digit_runs({"EN 30 SEGUNDOS, 10 X", "5"}), (std::vector<std::string>{"10", "30", "5"}));
}

TEST_F(BriefingTexts, EveryMissionOnceInOrderWithACapitalTitle) {
    ASSERT_EQ(missions.size(), static_cast<std::size_t>(kMissions));
    for (int i = 0; i < kMissions; ++i) {
        const nlohmann::json& m = missions[i];
        SCOPED_TRACE("mission entry " + std::to_string(i + 1));
        ASSERT_TRUE(m.is_object());
        EXPECT_EQ(m.value("n", -1), i + 1);
        const std::string title = m.value("title", std::string());
        EXPECT_FALSE(title.empty());
        EXPECT_TRUE(in_capitals(title)) << title;
    }
}

TEST_F(BriefingTexts, PanelsAreAHeaderAndTwoShortCapitalLinesThatAgreeOnNumbers) {
    for (const nlohmann::json& m : missions) {
        SCOPED_TRACE("mission " + std::to_string(m.value("n", -1)));
        const std::vector<std::string> es = goal_lines(m, kLanguages[0]);
        const std::vector<std::string> en = goal_lines(m, kLanguages[1]);
        if (es.empty() || en.empty()) continue;
        EXPECT_EQ(digit_runs(es), digit_runs(en)) << es[0] << " / " << es[1] << "\n" << en[0] << " / " << en[1];
    }
}
