// The policy screen's texts are ours: the shipped file has both languages, and a fault in a file
// is reported with the file's name rather than shown as a blank screen.
#include "screens/policy_texts.h"

#include <gtest/gtest.h>

#include "screens_fixture.h"

namespace {

TEST(PolicyTexts, ShippedFileHasEveryTextInBothLanguages) {
    for (const double idioma : {0.0, 1.0}) {
        const PolicyTexts t = load_policy_texts(policy_texts_path(testdata::game()), idioma);
        EXPECT_FALSE(t.title.empty());
        EXPECT_NE(t.body.find('\n'), std::string::npos);
        EXPECT_FALSE(t.accept.empty());
        EXPECT_FALSE(t.terms.empty());
        EXPECT_FALSE(t.play.empty());
    }
    EXPECT_EQ(load_policy_texts(policy_texts_path(testdata::game()), 0).title, "POLÍTICA DE PRIVACIDAD");
    EXPECT_EQ(load_policy_texts(policy_texts_path(testdata::game()), 1).title, "PRIVACY POLICY");
}

TEST(PolicyTexts, FaultsNameTheFileAndWhatIsWrong) {
    const std::string whole = R"("title": "T", "body": ["a", "b"], "accept": "A", "terms": "L", "play": "P")";
    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"not JSON", "{\"en\": {", "not valid JSON"},
        {"no English", "{\"es\": {" + whole + "}}", "en is missing"},
        {"body not a list",
         R"({"en": {"title": "T", "body": "a", "accept": "A", "terms": "L", "play": "P"}})", "\"body\""},
        {"no terms", R"({"en": {"title": "T", "body": ["a"], "accept": "A", "play": "P"}})", "\"terms\""},
        {"empty play", R"({"en": {"title": "T", "body": ["a"], "accept": "A", "terms": "L", "play": ""}})",
         "\"play\""},
    };
    screentest::DataDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("policy.json", c.text);
        try {
            load_policy_texts(dir.file("policy.json"), 1);
            ADD_FAILURE() << "no fault reported";
        } catch (const eng::DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(dir.file("policy.json")), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
    EXPECT_THROW(load_policy_texts(dir.file("absent.json"), 0), eng::DataError);
}

}  // namespace
