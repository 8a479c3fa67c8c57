/*
 * Parses the arguments, without the program name, and hands the options to run_program; bad ones
 * end the program with kExitUsage before anything starts.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::Parsed<app::Options> options = app::parse_options(args);
    if (!options) {
        std::cerr << "brindavo: " << options.error() << '\n';
        return app::kExitUsage;
    }
    return app::run_program(*options, app::install_game, std::cin, std::cout, std::cerr);
}
