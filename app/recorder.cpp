#include "app/recorder.h"

#include "app/command.h"

namespace app {

Recorder::Recorder(std::ostream& out, uint64_t seed) : out_(out) {
    out_ << "seed " << seed << std::endl;
}

void Recorder::input(int64_t step, const eng::InputEvent& e) {
    out_ << step << ' ' << input_text(e) << std::endl;
}

void Recorder::note(int64_t step, std::string_view what) {
    // A line break inside the note would start a line the script reader takes for a command.
    out_ << "# step " << step << ": ";
    for (char c : what) out_ << (c == '\n' || c == '\r' ? ' ' : c);
    out_ << std::endl;
}

}  // namespace app
