/*
 * Parses the arguments, then runs the program with a ship autopilot and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/ShipAutopilot.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    henstorm::CommandLineResult parsed = henstorm::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "henstorm: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << henstorm::UsageText();
        return 0;
    }
    // Covers both construction and `Run`: a standard exception from either becomes one error line
    // and exit code 2, as for bad arguments.
    try {
        return henstorm::Program(std::move(parsed.options), std::make_unique<henstorm::ShipAutopilot>())
            .Run();
    } catch (const std::exception& e) {
        std::cerr << "henstorm: " << e.what() << "\n";
        return 2;
    }
}
