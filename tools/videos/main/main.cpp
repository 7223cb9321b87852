/*
 * Films the chosen videos one after another, looking each name up in a table of film functions and
 * writing the results to the given folder.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/videos/main/Films.h"

int main(int argc, char** argv) {
    using namespace TL::Videos;
    // A sorted map, so films are made in order of name, whatever order they were asked for in.
    const std::map<std::string, void (*)(Studio&)> films{
        {"song-colours", SongOfColours},  {"song-mixing", SongOfMixing}, {"story-rainbow", StoryOfTheRainbow},
        {"story-night", StoryOfTheNight}, {"make-orange", MakeOrange},   {"make-pink", MakePink}};

    std::string folder;
    std::vector<std::string> chosen;
    CLI::App command("Films the shipped videos and their posters. Needs ffmpeg.");
    command.add_option("FOLDER", folder, "Where they go: assets/Videos")->required();
    command.add_option("FILM", chosen, "Which ones; all when none is given")->check(CLI::IsMember(films));
    CLI11_PARSE(command, argc, argv);

    try {
        for (const auto& [name, film] : films) {
            if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
            // A fresh app for each film, so nothing carries over.
            Studio studio;
            film(studio);
            studio.Close(folder, name);
        }
    } catch (const std::runtime_error& error) {
        // The first failure ends the run; films already written stay.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
