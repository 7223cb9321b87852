/*
 * Turns the command line into options, starts the app with them and returns the result of its run
 * as the exit code; a startup error goes to the error stream and gives 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/content/CommandLine.h"
#include "app/content/Content.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"

int main(int argc, char** argv) {
    Engine::ApplicationOptions options;
    CLI::App command("Tintlings: colours for children of three to six.");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    if (const auto exitCode = TL::ParseCommandLine(command, options, argc, argv)) return *exitCode;

    try {
        const auto app = TL::StartApp(options);
        // The icon is optional: when it does not load, the app runs without one.
        if (const auto icon = Engine::Bitmap::Load(app->AssetFolder() / "art/icon.png")) {
            app->GetWindow().SetIcon(icon->Size(), icon->Data());
        }
        return app->Run();
    } catch (const Engine::StartupError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
