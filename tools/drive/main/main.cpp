/*
 * Plays a script of driver commands against the app and turns the outcome into an exit code.
 * `main` gathers the options, the data folder and the settings, then hands them to `Play` with a
 * file or standard input. `Play` starts one driver and gives it the script line by line, printing
 * answers to standard output and failures to standard error. The code is 0 when each command
 * succeeded and the driver counted no errors.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/content/CommandLine.h"
#include "app/content/Content.h"
#include "engine/render/Graphics.h"
#include "engine/storage/TemporaryFolder.h"
#include "tools/drive/driver/Driver.h"

namespace {

/// The settings that the environment gives the app: NAME from TINTLINGS_NAME. The driver's app, being headless, reads
/// none by itself, so that tests see only what they give it.
std::map<std::string, std::string> EnvironmentSettings() {
    std::string prefix = std::string(TL::AppName) + "_";
    for (char& letter : prefix) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    std::map<std::string, std::string> settings;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const auto equals = text.find('=');
        // The name ends at the first equals sign, so a value may hold more of them.
        // TINTLINGS_VIDEO_HOST_URL=a=b becomes VIDEO_HOST_URL with the value "a=b".
        if (!text.starts_with(prefix) || equals == text.npos) continue;
        settings.emplace(text.substr(prefix.size(), equals - prefix.size()), text.substr(equals + 1));
    }
    return settings;
}

// Stops at the first command that fails, since later lines build on the state that it should have
// left. A script that runs to its end still gives 1 if errors were counted.
int Play(std::istream& script, const Engine::ApplicationOptions& options) {
    TL::Drive::Driver driver(options);
    // So that a shot shows the last frame as it was. Journeys, which seldom take one, play faster without.
    Engine::App().GetGraphics()._recordsUndrawnFrames = true;
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        try {
            const std::string answer = driver.Execute(line);
            // `endl` flushes, so a program that feeds commands through a pipe gets each answer
            // before it sends the next.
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
    std::vector<std::string> settings;
    CLI::App command("Plays Tintlings from a script, with no window. Without --data-dir it plays a new profile.");
    command.add_option("--seed", seed, "Fixes the random numbers");
    command
        .add_option("--setting", settings,
                    "A build setting, such as VIDEO_HOST_URL=ADDRESS; it holds over the environment")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->check([](const std::string& setting) {
            // An empty text means that the setting is accepted. "=x" is refused for want of a
            // name, while "NAME=" passes and sets an empty value.
            const auto equals = setting.find('=');
            return equals != 0 && equals != setting.npos ? "" : "give NAME=VALUE, such as VIDEO_HOST_URL=ADDRESS";
        });
    command.add_option("SCRIPT", scriptName, "A file of commands, or - for standard input")->required();
    if (const auto exitCode = TL::ParseCommandLine(command, options, argc, argv)) return *exitCode;

    try {
        // Declared before the driver runs and in the same block, so the folder outlives the app
        // that writes to it.
        const Engine::TemporaryFolder newProfile;
        if (options.dataFolder.empty()) options.dataFolder = newProfile.Path();
        options.seed = seed;
        options.settings = EnvironmentSettings();
        // Comes after the environment so that the command line wins; of two settings with one
        // name, the later holds.
        for (const std::string& setting : settings) {
            const auto equals = setting.find('=');
            options.settings[setting.substr(0, equals)] = setting.substr(equals + 1);
        }
        if (scriptName == "-") return Play(std::cin, options);
        std::ifstream script(scriptName);
        if (!script) throw std::runtime_error("The script " + scriptName + " cannot be read.");
        return Play(script, options);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
