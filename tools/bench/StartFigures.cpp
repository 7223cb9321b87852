/*
 * Times how long the app and a bare window take from launch to their first picture, and how fast
 * the app then draws its title. Both are launched with the same video driver and preloaded probe,
 * and a line reading "presented" marks a picture. MeasureStart keeps the quickest of several
 * launches, then paces the app in one more.
 */
#include <algorithm>
#include <chrono>
#include <limits>

#include "tools/bench/Figures.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Process.h"

namespace Bench {

namespace {

constexpr int Rounds = 15;
constexpr int PacedFrames = 120;
const std::string Presented = "presented";

Process Launch(std::vector<std::string> command) {
    return Process(std::move(command),
                   {"SDL_VIDEODRIVER=offscreen", "LD_PRELOAD=" + Process::Beside("frame-probe.so")});
}

std::vector<std::string> AppCommand(const ScratchFolder& data) {
    return {Process::Beside("tintlings"), "--data-dir", data.Path(), "--size", "1280x720"};
}

double SecondsToFirstPicture(const std::vector<std::string>& command) {
    // The clock starts before the process is created, so loading counts too. The result is worked
    // out before `process` is destroyed, so closing it does not count.
    const auto start = std::chrono::steady_clock::now();
    Process process = Launch(command);
    process.AwaitLine(Presented);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// No display holds the app back here, so only its own sleeping keeps this down.
double FramesPerSecond() {
    // Declared before `app`, so the folder outlives the process that uses it.
    const ScratchFolder data;
    Process app = Launch(AppCommand(data));
    app.AwaitLine(Presented);
    return PacedFrames / SecondsFor([&] {
               for (int frame = 0; frame < PacedFrames; ++frame) app.AwaitLine(Presented);
           });
}

}  // namespace

Figures MeasureStart() {
    // Starting at infinity lets the first round set both; later rounds can only lower them.
    double app = std::numeric_limits<double>::infinity(), bare = app;
    for (int round = 0; round < Rounds; ++round) {
        const ScratchFolder data;
        app = std::min(app, SecondsToFirstPicture(AppCommand(data)));
        bare = std::min(bare, SecondsToFirstPicture({Process::Beside("bare-window")}));
    }
    return {{"start_ms", app * 1000, "from launch, with a new profile, to the title's first picture"},
            {"bare_start_ms", bare * 1000, "from launch to a bare OpenGL window's"},
            {"start_ratio", app / bare, "the first over the second", {}, 2},
            {"frames_per_second", FramesPerSecond(), "on the title, where no display holds the app back", {}, 63}};
}

}  // namespace Bench
