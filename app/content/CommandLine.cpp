/*
 * Adds the shared options to a command that the caller may have given its own, then parses them
 * all at once. Values go straight into the caller's options, and an option that is not given
 * leaves its field as it was.
 */
#include "app/content/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/content/Content.h"

namespace TL {
namespace {

Vec2i ParseSize(const std::string& text) {
    Vec2i size{0, 0};
    char surplus = 0;
    // The last %c catches anything after the height: "1280x720" fills two fields and passes,
    // "1280x720p" fills three and "1280" only one, and both are refused.
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) == 2;
    // Clamping changes a size that is out of range, so 32x720 becomes 64x720, differs from what
    // was given and is refused.
    if (!isPair || size != glm::clamp(size, 64, 8192)) {
        // Thrown while the command is parsing, this is a CLI::ParseError too, and so ends as exit
        // code 2 below.
        throw CLI::ValidationError("--size", "give a width and a height from 64 to 8192, such as 1280x720");
    }
    return size;
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& command, ApplicationOptions& options, int argc, char** argv) {
    const std::map<std::string, Network> networks{
        {"auto", Network::Auto}, {"online", Network::Online}, {"offline", Network::Offline}};
    using Text = const std::string&;

    command.set_version_flag("--version", fmt::format("{} {}", AppName, AppVersion));
    command
        .add_option_function<std::string>(
            "--data-dir", [&](Text folder) { options.dataFolder = folder; }, "Where progress and pictures are kept")
        ->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](Text size) { options.size = ParseSize(size); }, "The screen's size in pixels")
        ->type_name("WxH");
    // The membership check runs before the function, so at() only sees names that are in the map.
    // The functions refer to this call's local map, so the command must not be parsed again after
    // the return.
    command
        .add_option_function<std::string>(
            "--network", [&](Text name) { options.network = networks.at(name); }, "Whether the internet is there")
        ->check(CLI::IsMember(networks));

    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answer) {
        return command.exit(answer);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << mistake.what() << "\n\n" << command.help();
        return 2;
    }
}

}  // namespace TL
