// Spanish opens its questions and exclamations: every Spanish text of the game that asks or
// exclaims carries its ¿ or ¡ before the mark that closes it, in the data files and in the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/data_roots.h"
#include "engine/json_file.h"

namespace fs = std::filesystem;

namespace {

// Every ? and ! closes an earlier ¿ or ¡ that is still open. A text being typed may stop with one
// still open; that is only half a sentence, not a fault.
bool marks_open_what_they_close(const std::string& text) {
    int questions = 0, exclamations = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        const std::string_view rest = std::string_view(text).substr(k);
        if (rest.starts_with("¿")) ++questions;
        if (rest.starts_with("¡")) ++exclamations;
        if (text[k] == '?' && questions-- == 0) return false;
        if (text[k] == '!' && exclamations-- == 0) return false;
    }
    return true;
}

void spanish_in_json(const nlohmann::json& j, bool spanish, std::vector<std::string>& out) {
    if (j.is_string() && spanish) out.push_back(j.get<std::string>());
    if (j.is_array())
        for (const auto& v : j) spanish_in_json(v, spanish, out);
    if (j.is_object())
        for (const auto& [key, v] : j.items()) spanish_in_json(v, spanish || key == "es", out);
}

std::vector<std::string> spanish_in_text_files() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(testdata::kSourceDir) / "assets" / "texts"))
        if (e.path().extension() == ".json")
            spanish_in_json(eng::read_json_file(e.path().string()), false, out);
    return out;
}

std::string file_text(const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The code writes its Spanish in three ways: the Spanish side of a choice on the language, a branch
// that returns it, or a table whose name says it is the Spanish one.
std::vector<std::string> spanish_in_code() {
    static const char* folders[] = {"core", "kit", "overlays", "hub", "screens", "missions", "scenes", "app"};
    const std::string literal = R"re("((?:[^"\\]|\\.)*)")re";
    const std::regex choice(R"((?:spanish\(\)|idioma == 0) \?\s*)" + literal);
    const std::regex branch(R"(if \(idioma == 0\)\s*return\s*)" + literal);
    const std::regex table(R"(\b(?:k\w*Es|kSpanish) = \{([^}]*)\})");
    const std::regex any_literal(literal);
    std::vector<std::string> out;
    auto collect = [&](const std::string& text, const std::regex& re, auto&& take) {
        for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
            take((*it)[1].str());
    };
    for (const char* f : folders) {
        const fs::path root = fs::path(testdata::kSourceDir) / f;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            const std::string text = file_text(e.path());
            auto keep = [&](const std::string& s) { out.push_back(s); };
            collect(text, choice, keep);
            collect(text, branch, keep);
            collect(text, table, [&](const std::string& body) { collect(body, any_literal, keep); });
        }
    }
    return out;
}

}  // namespace

TEST(SpanishMarks, TheRuleCatchesAMissingOrMisplacedOpeningMark) {
    const std::pair<std::string, bool> cases[] = {
        {"¿SALIR?", true},
        {"MISIÓN:\r\nTOCA PARA SALTAR. ¡NO FALLES!", true},
        {"¿QUÉ DESEAS H", true},  // typed halfway
        {"TIENES TALENTO", true},
        {"SALIR?", false},
        {"QUE DESEAS HACER ?", false},
        {"!ASÍ NO SE JUEGA!", false},  // an upside-down mark that is not one
        {"¡NO! ¿Y AHORA?!", false},
    };
    for (const auto& [text, good] : cases) EXPECT_EQ(marks_open_what_they_close(text), good) << text;
}

TEST(SpanishMarks, EverySpanishTextOfTheGameOpensWhatItCloses) {
    std::vector<std::string> texts = spanish_in_text_files();
    const std::vector<std::string> in_code = spanish_in_code();
    texts.insert(texts.end(), in_code.begin(), in_code.end());
    // The search reaches each place the game keeps its Spanish: briefings, policy, dialogs, phrases.
    for (const char* known : {"¡NO FALLES!", "POLÍTICA DE PRIVACIDAD", "¿SALIR?", "SÍ", "¡CUÁNTO TALENTO!",
                              "¡ASÍ NO SE JUEGA!", "¿QUÉ DESEAS HACER?", "¡INCREÍBLE!", "¡CAMPEÓN!"}) {
        bool found = false;
        for (const std::string& t : texts) found = found || t.find(known) != std::string::npos;
        EXPECT_TRUE(found) << known << " was not found where the game keeps its Spanish";
    }
    for (const std::string& t : texts) EXPECT_TRUE(marks_open_what_they_close(t)) << t;
}
