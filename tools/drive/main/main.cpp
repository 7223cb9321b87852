#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/content/CommandLine.h"
#include "engine/storage/TemporaryFolder.h"
#include "tools/drive/driver/Driver.h"

namespace {

int Play(std::istream& script, const Engine::ApplicationOptions& options) {
    TL::Drive::Driver driver(options);
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        try {
            const std::string answer = driver.Execute(line);
            if (!answer.empty()) std::cout << answer << std::endl;
        } catch (const TL::Drive::DriveError& error) {
            std::cerr << "Line " << lineNumber << " (" << line << "): " << error.what() << '\n';
            return 1;
        }
    }
    return driver.ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::ApplicationOptions options;
    std::uint64_t seed = 1;
    std::string scriptName;
    CLI::App command("Plays Tintlings from a script, with no window. Without --data-dir it plays a new profile.");
    command.add_option("--seed", seed, "Fixes the random numbers");
    command.add_option("SCRIPT", scriptName, "A file of commands, or - for standard input")->required();
    if (const auto exitCode = TL::ParseCommandLine(command, options, argc, argv)) return *exitCode;

    try {
        const Engine::TemporaryFolder newProfile;
        if (options.dataFolder.empty()) options.dataFolder = newProfile.Path();
        options.seed = seed;
        if (scriptName == "-") return Play(std::cin, options);
        std::ifstream script(scriptName);
        if (!script) throw std::runtime_error("The script " + scriptName + " cannot be read.");
        return Play(script, options);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
