#pragma once
#include <istream>
#include <ostream>

#include "app/options.h"
#include "app/startup.h"

namespace app {

// Exit codes: 0 done; 1 the run failed (a fault in the game's data, a file that could not be
// written); 2 the command line asks for something impossible, and nothing was run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// The whole program after its command line is read. A headless or control run's default seed is 1,
// so that two runs with the same input agree; a window's is fresh each time (and --record writes it
// down). An explicit --seed wins over an input script's seed line.
int run_program(const Options& o, const Installer& install, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace app
