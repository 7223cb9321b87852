#pragma once

#include <functional>

#include "tests/support/EngineTest.h"
#include "tools/drive/driver/Driver.h"

namespace Testing {

/// Plays the whole app from a new profile. A test calls `Start`, then plays through `_driver`.
class Journey : public LoggedTest {
protected:
    /// Starts the app with `_options` and waits for the title. Called again, it restarts on the same data folder.
    void Start() {
        Launch();
        _driver->AwaitScene("Title");
    }

    /// The same, without running a frame.
    void Launch() {
        _driver.reset();
        _driver = std::make_unique<TL::Drive::Driver>(_options);
    }

    /// Random touches for `seconds` of play in the game that `record` opens from the title, with its way back hidden.
    /// Whenever they win it, they wait while `isEnding` and the game is opened again once the title is back, so that
    /// every touch lands in the game. Returns how often they won it.
    int MonkeyIn(const std::string& record, const std::string& scene, float seconds,
                 const std::function<bool()>& isEnding, const std::function<void()>& everyFrame = {}) {
        int won = 0, framesOutside = 0;
        _driver->Find("Button-Back")->SetActive(false);
        const auto again = [&] {
            if (!isEnding()) return;
            _driver->AwaitScene("Title");
            ++won;
            _driver->Open(record);
            _driver->AwaitScene(scene);
            _driver->Find("Button-Back")->SetActive(false);
        };
        for (double played = 0; played < seconds; again()) {
            const double start = Engine::App().Time();
            // Short spells, so that one that wins the game ends long before the game does.
            _driver->Monkey(2, [&] {
                framesOutside += !_driver->InScene(scene);
                if (everyFrame) everyFrame();
            });
            played += Engine::App().Time() - start;
        }
        EXPECT_EQ(framesOutside, 0);
        return won;
    }

    TemporaryFolder _dataFolder;
    ApplicationOptions _options{.dataFolder = _dataFolder.Path(), .network = Network::Online, .seed = 1};
    std::unique_ptr<TL::Drive::Driver> _driver;
};

}  // namespace Testing
