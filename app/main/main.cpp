#include <CLI/CLI.hpp>

#include <iostream>

#include "app/content/CommandLine.h"
#include "app/content/Content.h"

int main(int argc, char** argv) {
    Engine::ApplicationOptions options;
    CLI::App command("Tintlings: colours for children of three to six.");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    if (const auto exitCode = TL::ParseCommandLine(command, options, argc, argv)) return *exitCode;

    try {
        return TL::StartApp(options)->Run();
    } catch (const Engine::StartupError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
