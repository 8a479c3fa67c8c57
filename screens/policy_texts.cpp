/*
 * Turns one language's part of the policy JSON into a PolicyTexts, checking each field before it
 * is copied. load_policy_texts picks the language and builds the prefix that both helpers put
 * before their messages, so the first bad field stops the load with file, language and key named.
 */
#include "screens/policy_texts.h"

#include <nlohmann/json.hpp>

#include "engine/json_file.h"
#include "engine/types.h"

using nlohmann::json;

namespace {

std::string text_field(const json& language, const char* key, const std::string& where) {
    // The order of the tests matters: at() throws json's own exception for an absent key, so
    // contains() has to come first.
    if (!language.contains(key) || !language.at(key).is_string() ||
        language.at(key).get<std::string>().empty())
        throw eng::DataError(where + ": \"" + key + "\" is missing, empty or not a text");
    return language.at(key).get<std::string>();
}

std::string body_lines(const json& language, const std::string& where) {
    if (!language.contains("body") || !language.at("body").is_array() || language.at("body").empty())
        throw eng::DataError(where + ": \"body\" is missing or not a list of lines");
    std::string body;
    for (const json& line : language.at("body")) {
        if (!line.is_string()) throw eng::DataError(where + ": a line of \"body\" is not a text");
        // The break goes before a line, and only once body holds text, so none trails at the end:
        // "a", "", "b" gives "a\n\nb".
        if (!body.empty()) body += '\n';
        body += line.get<std::string>();
    }
    return body;
}

}  // namespace

std::string policy_texts_path(const eng::Assets& data) {
    return data.path("assets/texts/policy.json");
}

PolicyTexts load_policy_texts(const std::string& path, double idioma) {
    const json doc = eng::read_json_file(path);
    const char* code = idioma == 0 ? "es" : "en";
    const std::string where = path + ": " + code;
    if (!doc.is_object() || !doc.contains(code) || !doc.at(code).is_object())
        throw eng::DataError(where + " is missing");
    const json& language = doc.at(code);
    PolicyTexts t;
    t.title = text_field(language, "title", where);
    t.body = body_lines(language, where);
    t.accept = text_field(language, "accept", where);
    t.terms = text_field(language, "terms", where);
    t.play = text_field(language, "play", where);
    return t;
}
