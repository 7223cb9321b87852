#pragma once

#include <optional>

#include "core/Core.h"

namespace CLI {
class App;
}

namespace TL {

/// Adds the options that the app and its tools share (`--data-dir`, `--size`, `--network`), and parses. Returns an
/// exit code when the program should end here: 0 after `--help` or `--version`, 2 after a mistake.
std::optional<int> ParseCommandLine(CLI::App& command, ApplicationOptions& options, int argc, char** argv);

}  // namespace TL
