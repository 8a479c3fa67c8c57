#include "app/program.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <random>

#include "app/control_session.h"
#include "app/headless_run.h"
#include "app/host_loop.h"
#include "app/input_feed.h"
#include "app/input_script.h"
#include "app/kind_table.h"
#include "app/recorder.h"
#include "app/session.h"
#include "app/state_json.h"
#include "app/window_run.h"
#include "build_config.h"
#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/game.h"

namespace app {

namespace {

uint64_t fresh_seed() {
    std::random_device device;
    const uint64_t now = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return (uint64_t(device()) << 32 ^ device()) ^ now;
}

uint64_t seed_for(const Options& o, const InputScript& script) {
    if (o.seed) return *o.seed;
    if (script.seed) return *script.seed;
    return o.mode == Mode::window ? fresh_seed() : 1;
}

Display display_for(Mode m) {
    if (m == Mode::window) return Display::window;
    if (m == Mode::export_sounds || m == Mode::export_kinds) return Display::none;
    return Display::headless;
}

bool write_report(const std::string& where, const std::string& text, std::ostream& out, std::ostream& err,
                  const char* option = "--report") {
    if (where == "-") {
        out << text << '\n' << std::flush;
        return bool(out);
    }
    std::ofstream file(where, std::ios::binary);
    file << text << '\n';
    if (file.flush()) return true;
    err << "brindavo: " << option << ": cannot write " << where << '\n';
    return false;
}

// Everything one run holds between its start and its end. It lives on the heap so that a run whose
// loop belongs to its host (a browser page) can outlive the call that started it.
struct Run {
    InputScript script;
    std::ofstream record_file;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<Session> session;
    std::unique_ptr<InputFeed> feed;
};

// The end of every run that got going: the report, the scenes' own saves, the recording.
int finish_run(Run& run, const Options& o, int code, std::ostream& out, std::ostream& err) {
    eng::Game& g = run.session->game();
    if (!o.report.empty() && !write_report(o.report, json_line(take_state(g)), out, err)) code = kExitFailed;
    g.end_run();
    if (run.record_file.is_open()) {
        // What the recorder wrote sits in the stream's buffer until here: a full disk shows now.
        run.record_file.close();
        if (run.record_file.fail()) {
            err << "brindavo: --record: cannot write " << o.record << '\n';
            code = kExitFailed;
        }
    }
    return code;
}

}  // namespace

int run_program(const Options& o, const Installer& install, std::istream& in, std::ostream& out,
                std::ostream& err) {
    if (o.mode == Mode::help) {
        out << kUsage;
        return kExitOk;
    }
    if (o.mode == Mode::version) {
        out << "brindavo " << eng::build::kVersion << '\n';
        return kExitOk;
    }

    auto run = std::make_unique<Run>();
    if (!o.input.empty()) {
        Parsed<InputScript> loaded = load_input_script(o.input);
        if (!loaded) {
            err << "brindavo: " << loaded.error() << '\n';
            return kExitUsage;
        }
        run->script = std::move(*loaded);
    }
    const uint64_t seed = seed_for(o, run->script);

    if (!o.record.empty()) {
        run->record_file.open(o.record, std::ios::binary);
        // Like an unwritable report, a record that cannot be written is a failed run, not a
        // mistake in the command line.
        if (!run->record_file) {
            err << "brindavo: --record: cannot write " << o.record << '\n';
            return kExitFailed;
        }
        run->recorder = std::make_unique<Recorder>(run->record_file, seed);
    }

    std::string data_root;
    try {
        data_root = eng::find_data_root(o.data_root, eng::program_dir());
    } catch (const eng::DataError& e) {
        err << "brindavo: " << e.what() << '\n';
        // A --data-root that holds no game is a usage fault; an install without its data is not.
        return o.data_root.empty() ? kExitFailed : kExitUsage;
    }

    try {
        run->session = std::make_unique<Session>(
            SessionSettings{display_for(o.mode), o.lang, seed, o.data_dir, data_root}, install);
        Session& session = *run->session;
        eng::Game& g = session.game();
        if (o.mode == Mode::export_sounds) {
            // The bank makes the folder and throws, naming the file, when one cannot be written.
            g.sounds().export_wav(o.export_dir);
            return kExitOk;
        }
        if (o.mode == Mode::export_kinds) {
            if (write_report(o.export_kinds, kinds_json(g.kinds()), out, err, "--export-kinds"))
                return kExitOk;
            return kExitFailed;
        }

        if (std::string why = start_game(g, session.startup(), o.scene); !why.empty()) {
            err << "brindavo: " << why << '\n';
            return kExitUsage;
        }
        session.make_data_dir();
        run->feed = std::make_unique<InputFeed>(g, run->recorder.get());
        InputFeed& feed = *run->feed;
        feed.replay(&run->script);

        int code = kExitOk;
        if (o.mode == Mode::headless) {
            code = run_headless(feed, session.renderer(), plan_headless(o, run->script), err);
        } else if (o.mode == Mode::control) {
            ControlSession control(feed, session.renderer());
            run_control(control, in, out);
        } else if constexpr (kHostOwnsTheLoop) {
            // From here the page runs the loop, one turn per display frame, and the run lives on
            // after this call returns. Closing the page ends it without a word: saved files go to
            // the browser's storage as they are written, not at the end.
            hand_loop_to_host(feed, session.renderer(), [run = std::shared_ptr<Run>(std::move(run))] {
                run->session->game().end_run();
            });
            return kExitOk;
        } else {
            run_window(feed, session.renderer());
            // Not a failed run: the window merely comes back at its default size next time.
            if (!session.remember_window()) err << "brindavo: cannot remember the window's size\n";
        }
        return finish_run(*run, o, code, out, err);
    } catch (const std::exception& e) {
        err << "brindavo: " << e.what() << '\n';
        return kExitFailed;
    }
}

}  // namespace app
