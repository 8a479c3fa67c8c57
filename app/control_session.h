#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "app/input_feed.h"
#include "engine/canvas.h"

namespace app {

// A game driven by a tool, one command a line, one JSON line back for each. Input commands take
// effect on the next step; `goto` changes the scene at once, between steps.
class ControlSession {
public:
    ControlSession(InputFeed& feed, eng::Renderer& r) : feed_(feed), r_(r) {}

    // The answer to one command line, without its line break. Never throws: a bad line or a fault
    // inside the game comes back as {"error": ...} and the session goes on.
    std::string answer(std::string_view line);
    bool quit_asked() const { return quit_; }
    // The game itself asked to end (its exit button).
    bool game_quit() const;

private:
    std::string answer_or_throw(std::string_view line);
    std::string set_global(const std::string& name, const std::string& value);

    InputFeed& feed_;
    eng::Renderer& r_;
    bool quit_ = false;
};

// Answers lines from `in` until `quit` or the end of the input.
void run_control(ControlSession& session, std::istream& in, std::ostream& out);

}  // namespace app
