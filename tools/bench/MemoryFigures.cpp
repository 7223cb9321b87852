#include <GLES3/gl3.h>

#include <sstream>

#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Window.h"
#include "engine/storage/Files.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Process.h"
#include "tools/bench/Tour.h"

namespace Bench {

namespace {

using namespace Engine;
using TL::Drive::Driver;

const std::string Answer = "held";
/// Filling pixels takes time and no memory, so most frames do without.
constexpr int WholeFrameEvery = 30;

/// A figure of this process from the kernel, in megabytes.
double Status(const std::string& name) {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(name + ":") + name.size() + 1)) / 1024;
}

void Open(Driver& driver, const std::string& record) {
    driver.Open(record);
    driver.Await(record, [&] { return !driver.IsLoading(); });
    driver.Wait(1);
}

/// Ten scene changes: each of the five games, and a hub after it. Each lap has other records than the one before,
/// except for its last scene, so that laps end alike.
void PlayLap(Driver& driver, std::size_t lap) {
    const std::vector<std::string> records = App().Assets().List("records");
    const auto open = [&](std::string_view kind, std::size_t turn) {
        std::vector<std::string> choice;
        std::ranges::copy_if(records, std::back_inserter(choice), [&](const std::string& record) {
            return record.starts_with(kind) &&
                   std::dynamic_pointer_cast<TL::World::DataConfigActivity>(App().Assets().LoadNow<DataAsset>(record));
        });
        Open(driver, choice.at(turn % choice.size()));
    };
    for (std::size_t hub = lap * 4; const char* game : {"colouring-", "sorting-", "hues-", "mixing-"}) {
        open(game, lap);
        open("pathway-", hub++);
    }
    open("dressing-", lap);
    Open(driver, "pathway-red");
}

}  // namespace

void PlayForMemory() {
    const ScratchFolder data;
    Driver driver(TourOptions(data.Path()));
    App().GetWindow().RequireContext();
    App().SetDrawing(true);
    driver._runFrame = [] {
        if (App().FrameNumber() % WholeFrameEvery == 0) return RunWholeFrame();
        RunFrameWithoutRasterising();
        // As the app's own frames are, each is finished before the next; otherwise the renderer keeps what every
        // frame queued, and that is counted here as the app's.
        glFinish();
    };

    PlayLap(driver, 0);
    const double afterTen = Status("VmRSS");
    for (std::size_t lap = 1; lap < 10; ++lap) PlayLap(driver, lap);
    const double afterHundred = Status("VmRSS");

    driver.AwaitObject("Button-Back");
    driver.Tap("Button-Back");
    PlayTour(driver, [](const std::string&) {});
    fmt::print("{} {} {}\n", Answer, Status("VmHWM"), afterHundred - afterTen);
}

Figures MeasureMemory() {
    double peak = 0, growth = 0;
    Process player({Process::Beside("tintlings-bench"), PlayFlag});
    std::istringstream(player.AwaitLine(Answer)) >> peak >> growth;
    return {{"rss_mb_peak", peak, "the most that a process holds as it plays every scene", {}, 300},
            {"rss_growth_mb", growth, "from the 10th to the 100th scene change", {}, 5}};
}

}  // namespace Bench
