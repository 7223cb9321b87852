#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>

#include "app/content/Pathway/States/StateUserControl.h"
#include "app/core/SceneChannels.h"
#include "engine/scene/SceneTree.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Process.h"
#include "tools/bench/Tour.h"

namespace Bench {

namespace {

using namespace Engine;
using namespace TL;
using Drive::Driver;

const std::string Answer = "rest ";
const std::string Done = "rested";
/// In seconds: how long a look at a screen lasts, and how long the screen is given to come to rest first.
constexpr float LongLook = 10, ShortLook = 5, MostSettling = 20, Settled = 2;

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

/// The CPU time of all the process's threads, and of this one.
std::pair<double, double> ProcessSeconds() {
    rusage all{}, main{};
    getrusage(RUSAGE_SELF, &all);
    getrusage(RUSAGE_THREAD, &main);
    return {Seconds(all.ru_utime) + Seconds(all.ru_stime), Seconds(main.ru_utime) + Seconds(main.ru_stime)};
}

/// Plays the app in a window on the real clock, and prints what each look at it cost the whole process, in percent of
/// one core.
class Looks final {
public:
    explicit Looks(Driver& driver) : _driver(driver) {
        _driver._runFrame = [this] {
            App().RunFrame();
            ++_frames;
            if (App().IsResting()) ++_restingFrames;
        };
    }

    /// Waits for the screen to come to rest, or for as long as it is given, and then looks at it.
    void LookAtRest(const std::string& name, float seconds) {
        for (const double end = App().Time() + MostSettling; !App().IsResting() && App().Time() < end;) {
            _driver.Wait(0.1f);
        }
        _driver.Wait(Settled);
        Look(name, seconds, [&] { _driver.Wait(seconds); });
    }

    void Look(const std::string& name, float seconds, const std::function<void()>& play) {
        _frames = _restingFrames = 0;
        const auto [busy, mainBusy] = ProcessSeconds();
        const double taken = std::max(SecondsFor(play), double(seconds) / 2);
        const auto [after, mainAfter] = ProcessSeconds();
        fmt::print("{}{} {:.3f} {:.3f} {:.1f} {:.0f}\n", Answer, name, 100 * (after - busy) / taken,
                   100 * (mainAfter - mainBusy) / taken, _frames / taken,
                   100.0 * _restingFrames / std::max(_frames, 1));
        std::fflush(stdout);
    }

private:
    Driver& _driver;
    int _frames = 0, _restingFrames = 0;
};

void Press(Driver& driver, const std::string& button) {
    driver.AwaitObject(button);
    driver.Tap(button);
}

void AwaitControl(Driver& driver) {
    driver.Await(
        "control",
        [&] {
            return !driver.IsLoading() &&
                   std::ranges::any_of(App().Scenes().FindAll<World::Pathway::StateUserControl>(),
                                       &World::Pathway::StateUserControl::IsWaitingForTap);
        },
        60);
}

void GoToHub(Driver& driver) {
    App().Shared<SceneChannels>().sceneLoad.Raise("Pathway-Red", true, false, true);
    driver.AwaitScene("Pathway-Red");
    AwaitControl(driver);
}

}  // namespace

void PlayForRest() {
    const ScratchFolder data;
    ApplicationOptions options = TourOptions(data.Path());
    Driver driver(std::move(options), Drive::Pace::Live);
    Looks looks(driver);

    driver.AwaitScene("Title");
    looks.LookAtRest("title", LongLook);

    Press(driver, "Button-Play");
    driver.AwaitScene("Pathway-Red");
    AwaitControl(driver);
    looks.LookAtRest("hub", LongLook);
    looks.Look("hub-drag", LongLook, [&] {
        driver.Down(0, "0.9,0.85");
        driver.Wait(LongLook / 2);
        driver.Move(0, "0.1,0.85");
        driver.Wait(LongLook / 2);
        driver.Up(0);
    });

    // Each game is looked at once it waits for the child, after its introduction.
    const std::pair<const char*, const char*> games[] = {{"colouring-red", "State-Draw"},
                                                         {"hues-red", "State-Interaction"},
                                                         {"mixing-green", "State-PickItem"},
                                                         {"sorting-red", "State-GameInteraction"},
                                                         {"dressing-red", "State-Interaction"}};
    for (const auto& [record, waiting] : games) {
        GoToHub(driver);
        driver.Open(record);
        driver.Await(
            record, [&] { return !driver.IsLoading() && driver.InState(waiting); }, 60);
        looks.LookAtRest(record, ShortLook);
    }

    GoToHub(driver);
    Press(driver, "Button-Archive");
    driver.AwaitScene("ArchiveMenu");
    looks.LookAtRest("archive", ShortLook);

    App().Shared<SceneChannels>().sceneLoad.Raise("Title", true, false, true);
    driver.AwaitScene("Title");
    Press(driver, "Button-Parents");
    for (const char* key : {"Key-1", "Key-9", "Key-8", "Key-0"}) Press(driver, key);
    driver.AwaitScene("GrownUps");
    looks.LookAtRest("grown-ups", ShortLook);
    Press(driver, "Button-HowToPlay");
    looks.LookAtRest("grown-ups-page", ShortLook);

    fmt::print("{}\n", Done);
    if (driver.ErrorCount() > 0) throw std::runtime_error("The app logged an error while it rested.");
}

Figures MeasureRest() {
    // In a window as the app is used, on a display of its own where there is none.
    std::vector<std::string> command{Process::Beside("tintlings-bench"), RestFlag};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) command.insert(command.begin(), {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"});
    Process player(command);
    std::map<std::string, double> looks;
    std::map<std::string, std::string> details;
    for (std::string line; (line = player.AwaitLine("rest")) != "ed\n";) {
        std::istringstream words(line);
        std::string name;
        double percent = 0, mainPercent = 0, frames = 0, resting = 0;
        words >> name >> percent >> mainPercent >> frames >> resting;
        looks[name] = percent;
        details[name] = fmt::format("{:>8.1f} {:>8.1f} {:>10.0f}", mainPercent, frames, resting);
    }
    player.AwaitEnd(10);

    const auto worst = std::ranges::max_element(
        looks, {}, [](const auto& look) { return look.first == "hub-drag" ? 0 : look.second; });
    // The main thread runs the app; the rest are mostly a renderer's, where there is no GPU. Frames of rest are those
    // at the slower pace.
    fmt::print("{:<24} {:>8} {:>8} {:>8} {:>10}\n", "left alone", "cpu_%", "main_%", "frames/s", "resting_%");
    for (const auto& [name, percent] : looks) fmt::print("{:<24} {:>8.1f} {}\n", name, percent, details[name]);
    fmt::print("\n");
    return {{"idle_cpu_title", looks.at("title"), "percent of one core, the title left alone", {}, 40},
            {"idle_cpu_hub", looks.at("hub"), "the same on Pathway-Red, no finger down", {}, 40},
            {"idle_cpu_worst", worst->second, "the most of any screen left alone: " + worst->first, {}, 60},
            {"drag_cpu_hub", looks.at("hub-drag"), "while one finger walks the character across the hub", {}, 150}};
}

}  // namespace Bench
