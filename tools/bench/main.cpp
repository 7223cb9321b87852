// Measures the app against floors drawn with bare OpenGL in the same run, so that its figures hold on any machine.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "tools/bench/Figures.h"

namespace Bench {
namespace {

// The names are what the command line accepts, and the order is that of measuring and printing, so
// a new group needs just a row here.
constexpr std::pair<const char*, Figures (*)()> Groups[] = {
    {"start", MeasureStart},       {"scenes", MeasureScenes}, {"memory", MeasureMemory},
    {"painting", MeasurePainting}, {"rest", MeasureRest},
};

// Prints a table for people, then the same figures as one line of JSON, such as {"start_ms":
// 412.000, "start_ratio": 1.500}. A missed limit is marked in the table but does not change the
// exit status.
void Print(const Figures& figures) {
    std::string json;
    for (const Figure& figure : figures) {
        // If a figure had both limits, the lower one would be shown.
        const std::string limit = figure.atLeast  ? fmt::format(">= {}", *figure.atLeast)
                                  : figure.atMost ? fmt::format("<= {}", *figure.atMost)
                                                  : "";
        fmt::print("{:<22} {:>10.2f}  {:<7} {:<6} {}\n", figure.key, figure.value, limit,
                   figure.IsMet() ? "" : "MISSED", figure.meaning);
        json += fmt::format("{}\"{}\": {:.3f}", json.empty() ? "" : ", ", figure.key, figure.value);
    }
    fmt::print("{{{}}}\n", json);
}

}  // namespace
}  // namespace Bench

int main(int count, char** arguments) {
    std::vector<std::string> known, chosen;
    for (const auto& group : Bench::Groups) known.emplace_back(group.first);
    CLI::App commandLine("Measures Tintlings.");
    commandLine.add_option("groups", chosen, "Which to measure; by default, all")->check(CLI::IsMember(known));
    // An empty group name keeps these two flags out of the help. Each plays its part and ends the
    // process without printing figures.
    const CLI::Option* onlyPlay = commandLine.add_flag(Bench::PlayFlag)->group("");
    const CLI::Option* onlyRest = commandLine.add_flag(Bench::RestFlag)->group("");
    CLI11_PARSE(commandLine, count, arguments);

    Engine::Log::SetPrinting(false);
    // The floors are drawn with the driver's settings that the app then uses.
    Engine::Window::PickDriverThreads();
    try {
        if (*onlyPlay) {
            Bench::PlayForMemory();
            return 0;
        }
        if (*onlyRest) {
            Bench::PlayForRest();
            return 0;
        }
        Bench::Figures figures;
        for (const auto& [name, measure] : Bench::Groups) {
            // Naming no group selects them all. Repeating a name does not measure it twice,
            // because the loop runs over Groups.
            if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
            std::ranges::move(measure(), std::back_inserter(figures));
        }
        Bench::Print(figures);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
