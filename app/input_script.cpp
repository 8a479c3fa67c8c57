/*
 * Reads an input script into a list of events with step numbers, stopping at the first bad line
 * with its source and line number. Each line loses its comment, is split into words, and is either
 * the seed or a step number followed by text for parse_input. Because step numbers never fall,
 * InputFeed can walk the events once from front to back.
 */
#include "app/input_script.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command.h"
#include "app/tokens.h"

namespace app {

Parsed<InputScript> parse_input_script(std::string_view text, const std::string& source) {
    InputScript script;
    int line_no = 0;
    size_t pos = 0;
    // With <= the text after the last line break gets its own turn, even when empty; there nl is
    // text.size() and pos ends one past it, which stops the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++line_no;
        auto fail = [&](const std::string& why) {
            return Parsed<InputScript>::failure(source + ":" + std::to_string(line_no) + ": " + why);
        };

        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> words = split_words(line);
        if (words.empty()) continue;

        if (words[0] == "seed") {
            if (script.seed) return fail("a second seed line");
            if (!script.events.empty()) return fail("the seed line must come before the first event");
            std::optional<uint64_t> seed = words.size() == 2 ? parse_uint(words[1]) : std::nullopt;
            if (!seed) return fail("seed takes one whole number from 0 up");
            script.seed = *seed;
            continue;
        }

        std::optional<int64_t> step = parse_int(words[0]);
        if (!step || *step < 1)
            return fail("a line starts with its step number (1 or more), got '" +
                        std::string(words[0].substr(0, 40)) + "'");
        // Equal steps are allowed, so several events may share a step and keep their order;
        // last_step() is 0 before the first event.
        if (*step < script.last_step())
            return fail("step " + std::to_string(*step) + " comes after step " +
                        std::to_string(script.last_step()) + "; steps never go backwards");
        if (words.size() == 1) return fail("step " + std::to_string(*step) + " has no command after it");
        Parsed<eng::InputEvent> event = parse_input(rest_after_words(line, 1));
        if (!event) return fail(event.error());
        script.events.push_back({*step, *event});
    }
    return script;
}

Parsed<InputScript> load_input_script(const std::string& path) {
    std::error_code ec;
    // Opening a folder as a file succeeds on some systems, so it is ruled out first; with ec, a
    // failed check throws nothing and counts as no folder.
    if (std::filesystem::is_directory(path, ec)) return Parsed<InputScript>::failure(path + ": is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Parsed<InputScript>::failure(path + ": cannot read: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return parse_input_script(text.str(), path);
}

}  // namespace app
