/*
 * Answers control commands one line at a time: each line is parsed, carried out on the feed's game
 * and answered with a line of JSON. Input goes through the feed and waits for a later `step`,
 * while `goto` and `set` act at once and leave a note with the recorder, if there is one. Parse
 * errors come back as values and exceptions are caught in answer, so both end up as error lines.
 */
#include "app/control_session.h"

#include <exception>
#include <variant>

#include "app/command.h"
#include "app/frame.h"
#include "app/recorder.h"
#include "app/state_json.h"
#include "app/tokens.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace app {

namespace {

// Gathers the lambdas' call operators in one object, so std::visit picks one by the command's
// type; an alternative that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (the browser build's).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string error_line(const std::string& why) {
    return json_line(error_json(why));
}

}  // namespace

bool ControlSession::game_quit() const {
    return feed_.game().platform().quit_requested();
}

std::string ControlSession::answer(std::string_view line) {
    try {
        // An exception undoes nothing: if a step throws during `step 10`, the steps before it stay
        // run.
        return answer_or_throw(line);
    } catch (const std::exception& e) {
        return error_line(e.what());
    }
}

std::string ControlSession::answer_or_throw(std::string_view line) {
    Parsed<Command> command = parse_command(line);
    if (!command) return error_line(command.error());
    eng::Game& g = feed_.game();
    const std::string ok = json_line(ok_json());

    return std::visit(Overloaded{
                          [&](const eng::InputEvent& e) {
                              feed_.push(e);
                              return ok;
                          },
                          [&](const StepCommand& s) {
                              // The state is taken once, after the last step; `step 0` just
                              // reports it.
                              for (int64_t k = 0; k < s.count; ++k) g.step();
                              return json_line(take_state(g));
                          },
                          [&](const StateCommand&) { return json_line(take_state(g)); },
                          [&](const GotoCommand& c) {
                              // Checked before the note, so an unknown scene is neither recorded
                              // nor entered.
                              if (!g.scenes().find(c.scene)) return error_line("unknown scene " + c.scene);
                              // Notes carry the number of the next step, as InputFeed::push does
                              // for events: after 120 steps this is 121.
                              if (Recorder* rec = feed_.recorder())
                                  rec->note(g.steps() + 1, "goto " + c.scene);
                              g.change_scene_now(c.scene);
                              return json_line(take_state(g));
                          },
                          [&](const SetCommand& c) { return set_global(c.name, c.value); },
                          [&](const ScreenshotCommand& c) {
                              const std::string why = save_screenshot(g, r_, c.path);
                              return why.empty() ? ok : error_line(why);
                          },
                          [&](const QuitCommand&) {
                              quit_ = true;
                              return ok;
                          },
                      },
                      *command);
}

std::string ControlSession::set_global(const std::string& name, const std::string& value) {
    eng::Game& g = feed_.game();
    eng::GlobalTable* table = g.globals();
    const auto current = table ? table->get(name) : std::nullopt;
    if (!current) return error_line("unknown global " + name);
    eng::GlobalTable::Value v = value;
    // A number global takes only a number: "set ganar yes" is a typo, not a zero.
    if (std::holds_alternative<double>(*current)) {
        const auto d = parse_real(value);
        if (!d) return error_line(name + " takes a number, got '" + value + "'");
        v = *d;
    }
    if (!table->set(name, v)) return error_line("cannot set " + name);
    // Noted only once the table has accepted the value, so a refused `set` leaves nothing in the
    // recording.
    if (Recorder* rec = feed_.recorder()) rec->note(g.steps() + 1, "set " + name + " " + value);
    return json_line(ok_json());
}

void run_control(ControlSession& session, std::istream& in, std::ostream& out) {
    std::string line;
    // Both quit tests come before getline, so the loop does not wait for another line once the end
    // is asked for; std::endl flushes each answer for a tool that reads it before sending more.
    while (!session.quit_asked() && !session.game_quit() && std::getline(in, line))
        out << session.answer(line) << std::endl;
}

}  // namespace app
